#include "server/HttpService.h"

#include <httplib.h>

#include <chrono>
#include <optional>

#include "server/StationApi.h"

namespace skyhop {

namespace {

using SteadyClock = std::chrono::steady_clock;

// When the worker thread took up its present request; the logger reads it.
thread_local std::optional<SteadyClock::time_point> requestStart;

void send(httplib::Response& res, const ApiReply& reply) {
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType.c_str());
}

// The bound a request breaks, as its answer, or nothing.
std::optional<ApiReply> overLimits(const httplib::Request& req, const ServiceLimits& limits) {
    if (req.method != "GET" && req.method != "HEAD")
        return errorReply(405, "only GET and HEAD are served");
    if (req.target.size() > limits.maxTargetBytes)
        return errorReply(
            414, "request target over " + std::to_string(limits.maxTargetBytes) + " bytes");
    // A GET carries no body; one that announces a body is refused, and its connection closed
    // before the body could be taken for the next request.
    const std::string length = req.get_header_value("Content-Length");
    if ((!length.empty() && length != "0") || req.has_header("Transfer-Encoding"))
        return errorReply(413, "requests carry no body");
    std::size_t headerBytes = 0;
    for (const auto& [name, value] : req.headers) headerBytes += name.size() + value.size();
    if (req.headers.size() > limits.maxHeaders || headerBytes > limits.maxHeaderBytes)
        return errorReply(431, "request headers over " + std::to_string(limits.maxHeaders) +
                                   " lines or " + std::to_string(limits.maxHeaderBytes) + " bytes");
    return std::nullopt;
}

std::string libraryRefusal(int status) {
    switch (status) {
        case 400:
            return "malformed request";
        case 413:
            return "requests carry no body";
        case 414:
            return "request target too long";
        case 416:
            return "range not satisfiable";
        default:
            return "request refused";
    }
}

}  // namespace

HttpService::HttpService(StationApi& api, std::FILE* log, ServiceLimits limits)
    : server_(std::make_unique<httplib::Server>()), api_(api), log_(log), limits_(limits) {
    route();
}

HttpService::~HttpService() = default;

void HttpService::route() {
    httplib::Server& s = *server_;
    const int workers = limits_.workers;
    s.new_task_queue = [workers] { return new httplib::ThreadPool(static_cast<size_t>(workers)); };
    s.set_read_timeout(limits_.readTimeoutSeconds, 0);
    s.set_write_timeout(limits_.writeTimeoutSeconds, 0);
    s.set_keep_alive_timeout(limits_.keepAliveSeconds);
    s.set_keep_alive_max_count(static_cast<size_t>(limits_.keepAliveRequests));
    s.set_payload_max_length(0);  // requests carry no body
    s.set_tcp_nodelay(true);
    s.set_default_headers({{"Cache-Control", "no-cache"},
                           {"X-Content-Type-Options", "nosniff"},
                           {"Content-Security-Policy", "default-src 'self'"}});

    // Every request is answered here, before the library's own routing.
    s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        requestStart = SteadyClock::now();
        if (std::optional<ApiReply> refused = overLimits(req, limits_)) {
            if (refused->status == 405) res.set_header("Allow", "GET, HEAD");
            res.set_header("Connection", "close");
            send(res, *refused);
        } else {
            send(res, api_.get(req.path, req.params));
        }
        return httplib::Server::HandlerResponse::Handled;
    });
    // Requests the library itself refuses (a bad request line, an overlong target) get the same
    // JSON error body.
    s.set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
            if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            send(res, errorReply(res.status, libraryRefusal(res.status)));
            return httplib::Server::HandlerResponse::Handled;
        }));
    s.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        double ms = 0;
        if (requestStart)
            ms = std::chrono::duration<double, std::milli>(SteadyClock::now() - *requestStart)
                     .count();
        requestStart.reset();
        if (!log_) return;
        const std::string path = req.path.size() > 200 ? req.path.substr(0, 200) + "..." : req.path;
        std::fprintf(log_, "%s %s %d %.2f ms\n", req.method.empty() ? "-" : req.method.c_str(),
                     path.c_str(), res.status, ms);
    });
}

int HttpService::bind(const std::string& host, int port) {
    if (port == 0) return server_->bind_to_any_port(host);
    return server_->bind_to_port(host, port) ? port : -1;
}

bool HttpService::run() {
    return server_->listen_after_bind();
}

void HttpService::stop() {
    server_->stop();
}

}  // namespace skyhop
