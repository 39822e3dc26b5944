#pragma once
// The station's web service on one address: GET and HEAD of the StationApi over HTTP/1.1, with
// bounded requests, timeouts, a fixed pool of workers and one log line per request.

#include <cstdio>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace skyhop {

class StationApi;

struct ServiceLimits {
    int workers = 16;
    int readTimeoutSeconds = 2;  // a client that sends nothing for that long is dropped
    int writeTimeoutSeconds = 5;
    int keepAliveSeconds = 2;
    int keepAliveRequests = 100;        // on one connection, then it is closed
    std::size_t maxTargetBytes = 2048;  // the request target: path and query
    std::size_t maxHeaderBytes = 8192;  // all header names and values together
    std::size_t maxHeaders = 64;
};

class HttpService {
public:
    // log receives one line per request ("GET /api/predict 200 0.41 ms"); null: no log.
    HttpService(StationApi& api, std::FILE* log, ServiceLimits limits = {});
    ~HttpService();

    // Binds host:port (port 0: a free one); returns the port, or -1 when it cannot bind.
    int bind(const std::string& host, int port);
    // Serves until stop(); false when it could not run.
    bool run();
    void stop();

private:
    void route();
    std::unique_ptr<httplib::Server> server_;
    StationApi& api_;
    std::FILE* log_;
    ServiceLimits limits_;
};

}  // namespace skyhop
