#include "server/ServeCommand.h"

#include <pthread.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <future>
#include <thread>

#include "app/BadArgument.h"
#include "app/SubcommandRunner.h"
#include "server/HttpService.h"
#include "server/StationApi.h"

namespace skyhop {

namespace {

constexpr const char* kDefaultListen = "127.0.0.1:8073";
// After SIGTERM or SIGINT the workers get this long to finish; then the process ends anyway.
constexpr auto kStopGrace = std::chrono::milliseconds(1500);

struct ServeRequest {
    ListenAddress listen;
};

sigset_t stopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

int serve(const ServeRequest& request) {
    // The signals are taken by one waiting thread; every thread started later inherits the mask.
    const sigset_t signals = stopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    StationSource source;
    StationApi api(source);
    HttpService service(api, stderr);
    const int port = service.bind(request.listen.host, request.listen.port);
    if (port < 0) {
        std::fprintf(stderr, "skyhop serve: cannot listen on %s:%d\n", request.listen.host.c_str(),
                     request.listen.port);
        return 1;
    }
    const bool v6 = request.listen.host.find(':') != std::string::npos;
    std::fprintf(stderr, "skyhop serve: listening on http://%s%s%s:%d/ (station %s)\n",
                 v6 ? "[" : "", request.listen.host.c_str(), v6 ? "]" : "", port,
                 std::filesystem::current_path().c_str());

    std::promise<void> finished;
    std::shared_future<void> done = finished.get_future().share();
    std::thread waiter([&service, signals, done] {
        int received = 0;
        sigwait(&signals, &received);
        std::fprintf(stderr, "skyhop serve: %s, stopping\n",
                     received == SIGINT ? "interrupted" : "terminated");
        service.stop();
        if (done.wait_for(kStopGrace) != std::future_status::ready) {
            std::fflush(stderr);
            _exit(0);  // requests still in flight are dropped
        }
    });
    const bool ran = service.run();
    finished.set_value();
    if (!ran) {
        // No signal will come: wake the waiter with one of its own.
        pthread_kill(waiter.native_handle(), SIGTERM);
    }
    waiter.join();
    return ran ? 0 : 1;
}

}  // namespace

ListenAddress parseListenAddress(const std::string& text) {
    const BadArgument bad{"--listen: cannot read \"" + text +
                          "\"; expected ADDR:PORT, e.g. 127.0.0.1:8073 or [::1]:8073"};
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) throw bad;
    std::string host = text.substr(0, colon);
    const std::string portText = text.substr(colon + 1);
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') throw bad;
        host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string::npos) {
        throw bad;  // an IPv6 address needs its brackets
    }
    if (portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos)
        throw bad;
    const int port = std::stoi(portText);
    if (port > 65535) throw bad;
    return {host, port};
}

int serveMain(int argc, char** argv) {
    CLI::App app{
        "Serves the station's live page and its JSON API over HTTP: the map as the window shows "
        "it, predictions, the hours of a path and who can be worked now. Read-only: no station "
        "file is written, and none is prepared when no station is found. Ends on SIGTERM or SIGINT "
        "(Ctrl+C).",
        "skyhop serve"};
    std::string listen = kDefaultListen;
    ServeRequest request;
    app.add_option("--listen", listen,
                   "the address and port to serve on (default: " + std::string(kDefaultListen) +
                       ", this machine only)")
        ->type_name("ADDR:PORT")
        // Read while the command line is, so that a bad address is a bad argument (2) before the
        // station directory is looked for (1 when none is found).
        ->each([](const std::string& text) { static_cast<void>(parseListenAddress(text)); });
    // --station and the search for the station directory come with runSubcommand.
    app.footer(
        "Paths: / the page; /api/predict?to=DX[&as=call|locator|country][&long][&date=DATE]"
        "[&time=HH:MM|&utc=HH:MM][&ssn=N|auto]; /api/hours?to=DX[&as][&long][&date][&ssn]; "
        "/api/open?[band=N][&long][&date][&time|&utc][&ssn]; /api/lookup?q=DX[&as][&date][&utc]"
        "[&ssn]; /api/station; /map.png[?to=DX&...] the main screen now; /chart.png?to=DX[&...] "
        "the hours chart; /coverage.png?show=WHAT[&band=N][&step=DEG][&scale=N][&long][&date]"
        "[&time|&utc][&ssn] the picture of map --png (step 1 or more).\n"
        "DX, dates, times, bands and sunspot numbers as predict, open and lookup take them; the "
        "JSON is theirs (--json). A bad parameter is answered 400 with {\"error\": ...}, an "
        "unknown path 404, a method other than GET and HEAD 405.\n"
        "One log line per request on standard error: method, path, status, milliseconds.\n"
        "Exit status: 0 stopped by a signal, 1 a station file is missing or the address cannot "
        "be used, 2 bad arguments.");
    const auto parse = [&] {
        app.parse(argc, argv);
        request.listen = parseListenAddress(listen);
    };
    // Read-only: without a station it stops rather than prepare one.
    return runSubcommand(
        "serve", app, parse, [&] { return serve(request); }, StationPreparation::Never);
}

}  // namespace skyhop
