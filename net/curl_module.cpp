// The loadable HTTP module: the libcurl client behind one exported factory,
// loaded by LoadedHttpGet on first use.
#include "net/http_client.hpp"

extern "C" qv::HttpGet* quorvel_new_http_get() { return new qv::CurlHttpGet; }
