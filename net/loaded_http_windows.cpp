// LoadedHttpGet on Windows: WinHTTP is part of the system and cheap to
// load, so no module is shipped; the client is made on the first fetch.
#include "net/http_client.hpp"
#include "net/loaded_http.hpp"

namespace qv {

void LoadedHttpGet::open() { client_ = makeHttpClient(); }

}  // namespace qv
