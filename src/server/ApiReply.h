#pragma once
// One answer of the station's web service: status, media type and body, as sent.

#include <string>

namespace skyhop {

inline constexpr const char* kJsonType = "application/json";
inline constexpr const char* kPngType = "image/png";

struct ApiReply {
    int status = 200;
    std::string contentType = kJsonType;
    std::string body;
};

// {"error": message} with the given status.
ApiReply errorReply(int status, const std::string& message);

}  // namespace skyhop
