#pragma once
// Program-wide state: one record per generator window, kept from start to
// exit whether or not the window is open.
#include <map>

#include "core/fill.hpp"
#include <string>
#include <vector>

namespace qv {

struct StateRecord {
    std::string result;                        // the code produced last
    std::map<std::string, std::string> colours;  // picker name -> r,g,b text
    std::map<std::string, std::string> kept;     // kept choice values by name (gap value, attachment word, ...)
    Template lastTemplate;                     // the last generation's filled template (see leftoverWords)
    bool settingsFailureTold = false;          // the user was told that saving the form failed
};

}  // namespace qv
