#include "core/samples.hpp"

namespace qv {

std::string samplePicture(std::string_view name, int width, int height, int n, std::string_view extension) {
    std::string out(kSampleFolder);
    out.append(name);
    out += "-" + std::to_string(width) + "x" + std::to_string(height);
    if (n > 0) out += "-" + std::to_string(n);
    out += ".";
    out.append(extension);
    return out;
}

std::vector<std::string> samplePictures(std::string_view name, int count, int width, int height, std::string_view extension) {
    std::vector<std::string> out;
    for (int n = 1; n <= count; ++n) out.push_back(samplePicture(name, width, height, n, extension));
    return out;
}

}  // namespace qv
