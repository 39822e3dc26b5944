// skyhop serve on loopback, in-process on a free port, serving the shipped station: one client
// on a kept-alive connection. /api/predict (budget 1 ms) and /map.png (budget 5 ms) as a page or
// dashboard asks for them, the same answer again within the minute; and, for comparison
// (no budget), a new DX position on every request, each drawn and predicted afresh.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Budget.h"
#include "server/HttpService.h"
#include "server/StationApi.h"
#include "server/StationSnapshot.h"

namespace skyhop::bench {
namespace {

class LoopbackServer {
public:
    LoopbackServer() {
        std::filesystem::current_path(SKYHOP_STATION);
        source_ = std::make_unique<StationSource>();
        api_ = std::make_unique<StationApi>(*source_);
        service_ = std::make_unique<HttpService>(*api_, nullptr);
        port_ = service_->bind("127.0.0.1", 0);
        runner_ = std::thread([this] { service_->run(); });
    }
    ~LoopbackServer() {
        service_->stop();
        runner_.join();
    }
    int port() const { return port_; }

private:
    std::unique_ptr<StationSource> source_;
    std::unique_ptr<StationApi> api_;
    std::unique_ptr<HttpService> service_;
    int port_ = 0;
    std::thread runner_;
};

void requestLoop(benchmark::State& state, const std::string& path, bool freshPosition,
                 double budgetMs) {
    const LoopbackServer server;
    httplib::Client client("127.0.0.1", server.port());
    client.set_keep_alive(true);
    int n = 0;
    for (auto _ : state) {
        std::string target = path;
        if (freshPosition) target += std::to_string(-60 + (n++ % 1200) * 0.1);
        auto res = client.Get(target);
        if (!res || res->status != 200) {
            state.SkipWithError("the request was not answered with 200");
            break;
        }
        benchmark::DoNotOptimize(res->body.data());
    }
    if (budgetMs > 0) setBudget(state, budgetMs);
}

void BM_ServePredict(benchmark::State& state) {
    requestLoop(state, "/api/predict?to=35.7,-139.7", false, 1.0);
}
BENCHMARK(BM_ServePredict)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ServeMapPng(benchmark::State& state) {
    requestLoop(state, "/map.png", false, 5.0);
}
BENCHMARK(BM_ServeMapPng)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ServePredictNewPosition(benchmark::State& state) {
    requestLoop(state, "/api/predict?to=35.7,", true, 0);
}
BENCHMARK(BM_ServePredictNewPosition)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ServeMapPngNewPath(benchmark::State& state) {
    requestLoop(state, "/map.png?to=35.7,", true, 0);
}
BENCHMARK(BM_ServeMapPngNewPath)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace skyhop::bench
