#pragma once
// Program-wide state: one record per generator window, kept from start to
// exit whether or not the window is open.
#include <map>
#include <string>
#include <vector>

namespace qv {

struct StateRecord {
    std::string result;                        // the code produced last
    std::map<std::string, std::string> colours;  // picker name -> r,g,b text
    std::map<std::string, std::string> kept;     // kept choice values by name (gap value, attachment word, ...)
    std::vector<std::string> leftoverWords;    // placeholder words the last generation left unfilled
};

}  // namespace qv
