// The profile file parser on any bytes: what it reads it writes back the
// same, and a value set under any name it accepts comes back exactly.
#include "core/gbk.hpp"
#include "core/profile.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qv;
    auto p = fuzz::parts(data, size, 4);
    p.resize(4);
    ProfileFile file = ProfileFile::fromBytes(p[0]);
    std::string once = file.bytes();
    fuzz::check(ProfileFile::fromBytes(once).bytes() == once, "a file read and written is written the same again");

    std::string section = sanitizeUtf8(p[1]), key = sanitizeUtf8(p[2]), value = sanitizeUtf8(p[3]);
    (void)file.get(section, key);
    std::string error;
    bool accepted = file.set(section, key, value, &error);
    fuzz::check(accepted == (ProfileFile::sectionNameProblem(section).empty() && ProfileFile::keyNameProblem(key).empty()),
                "set refuses exactly the names with a problem", error);
    if (!accepted) {
        fuzz::check(!error.empty() && file.bytes() == once, "a refused name changes nothing");
        return 0;
    }
    ProfileFile back = ProfileFile::fromBytes(file.bytes());
    fuzz::check(back.get(section, key) == value, "a value comes back exactly", value);
    fuzz::check(ProfileFile::decodeValue(ProfileFile::encodeValue(value)) == value, "encoding a value is undone by decoding it");
    return 0;
}
