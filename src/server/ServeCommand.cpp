#include "server/ServeCommand.h"

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <future>
#include <thread>

#include "options/BadArgument.h"
#include "options/SubcommandRunner.h"
#include "server/HttpService.h"
#include "server/StationApi.h"

namespace skyhop {

namespace {

constexpr const char* kDefaultListen = "127.0.0.1:8073";
// After SIGTERM or SIGINT the workers get this long to finish; then the process ends anyway.
constexpr auto kStopGrace = std::chrono::milliseconds(1000);
// Malloc arenas: one per worker thread by default, each keeping the memory of its largest
// pictures; two hold the resident memory near the answer cache's bound.
constexpr int kMallocArenas = 2;
constexpr rlim_t kWantedDescriptors = 4096;

struct ServeRequest {
    ListenAddress listen;
    std::string corsOrigin;
};

sigset_t servedSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

// Room for the connections: the soft descriptor limit raised towards the hard one; the
// connections held open stay well inside it.
ServiceLimits limitsForDescriptors() {
    rlimit files{};
    ServiceLimits limits;
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return limits;
    if (files.rlim_cur < kWantedDescriptors && files.rlim_cur != RLIM_INFINITY) {
        files.rlim_cur = files.rlim_max == RLIM_INFINITY
                             ? kWantedDescriptors
                             : std::min(kWantedDescriptors, files.rlim_max);
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    const rlim_t room = files.rlim_cur > 128 ? files.rlim_cur - 64 : 64;
    limits.maxConnections = std::min<std::size_t>(limits.maxConnections, room);
    return limits;
}

int serve(const ServeRequest& request) {
    mallopt(M_ARENA_MAX, kMallocArenas);
    // The signals are taken by one waiting thread; every thread started later inherits the mask.
    const sigset_t signals = servedSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    StationSource source;
    StationApi api(source);
    HttpService service(api, stderr, limitsForDescriptors());
    if (!request.corsOrigin.empty()) service.allowOrigin(request.corsOrigin);
    const bool v6 = request.listen.host.find(':') != std::string::npos;
    const std::string address = (v6 ? "[" : "") + request.listen.host + (v6 ? "]:" : ":");
    const int port = service.bind(request.listen.host, request.listen.port);
    if (port < 0) {
        std::fprintf(stderr, "skyhop serve: cannot listen on %s%d: %s\n", address.c_str(),
                     request.listen.port, service.bindError().c_str());
        return 1;
    }
    std::fprintf(stderr, "skyhop serve: listening on http://%s%d/ (station %s)\n", address.c_str(),
                 port, std::filesystem::current_path().c_str());

    std::promise<void> finished;
    std::shared_future<void> done = finished.get_future().share();
    std::thread waiter([&service, &source, signals, done] {
        int received = 0;
        while (sigwait(&signals, &received) == 0 && received == SIGHUP) {
            std::fprintf(stderr, "skyhop serve: hangup, reading the station again\n");
            source.readAgain();
        }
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
        // No signal will come: wake the waiter with one of its own. The waiter blocks SIGTERM and
        // takes it with sigwait, so the signal ends its wait and not the process.
        // NOLINTNEXTLINE(bugprone-bad-signal-to-kill-thread)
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

std::string parseCorsOrigin(const std::string& text) {
    const BadArgument bad{"--cors: cannot use \"" + text +
                          "\"; expected * or an origin such as http://logger.local:8080"};
    if (text == "*") return text;
    const std::size_t scheme = text.find("://");
    if (scheme == std::string::npos) throw bad;
    const std::string name = text.substr(0, scheme);
    if (name != "http" && name != "https") throw bad;
    const std::string host = text.substr(scheme + 3);
    // An origin is scheme, host and port: no path, and nothing that could end a header line.
    if (host.empty() || host.size() > 253 ||
        host.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:[]") !=
            std::string::npos)
        throw bad;
    return text;
}

int serveMain(int argc, char** argv) {
    CLI::App app{
        "Serves the station's live page and its JSON API over HTTP: the map as the window shows "
        "it, predictions, the hours of a path and who can be worked now. Read-only: no station "
        "file is written, and none is prepared when no station is found. Ends on SIGTERM or SIGINT "
        "(Ctrl+C); SIGHUP reads the station files again.",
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
    app.add_option("--cors", request.corsOrigin,
                   "let pages from ORIGIN (a logger's or dashboard's, or * for any) call the API: "
                   "answers carry Access-Control-Allow-Origin (default: none)")
        ->type_name("ORIGIN")
        ->each([](const std::string& text) { static_cast<void>(parseCorsOrigin(text)); });
    // --station and the search for the station directory come with runSubcommand.
    app.footer(
        "Paths: / the page; /api/predict?to=DX[&as=call|locator|country][&long][&date=DATE]"
        "[&time=HH:MM|&utc=HH:MM][&ssn=N|auto]; /api/hours?to=DX[&as][&long][&utc=DATE|&date]"
        "[&local][&ssn] the 24 UTC hours of the UTC date (utc= a date or a moment of it; local: "
        "the home's local date's hours); "
        "/api/open?[band=N][&long][&date][&time|&utc][&ssn]; /api/lookup?q=DX[&as][&date][&utc]"
        "[&ssn]; /api/station; /map.png[?to=DX&...] the main screen now; /chart.png?to=DX[&...] "
        "the hours chart of the same day; "
        "/coverage.png?show=WHAT[&band=N][&step=DEG][&scale=N][&long][&date]"
        "[&time|&utc][&ssn] the picture of map --png (step 1 or more); /api/coverage?show=WHAT"
        "[&...] its cells as JSON; /api/sun the subsolar point; /api/geography the outlines and "
        "land and sea for the page's map; /favicon.ico. /api/predict also takes explain.\n"
        "/api/predict, /api/hours, /chart.png, /api/open, /coverage.png and /api/coverage take "
        "engine=classic|itu (default classic) and with itu mode=NAME (CW, SSB, AM, RTTY, PSK31, "
        "FT8, FT4, WSPR, any case; default SSB) or snr=DB&bandwidth=HZ, and "
        "noise=city|residential|rural|quiet (default residential), as --engine, --mode, --snr, "
        "--bandwidth and --noise take them (open and the coverage map also min-reliability="
        "PERCENT, default 50); the coverage map then also shows reliability and "
        "snr on a band (show=reliability&band=20m), and the answers are those of the commands "
        "with --engine itu.\n"
        "Every path, and the page, takes now=YYYY-MM-DDTHH:MM[:SS]Z: the answers of that UTC "
        "moment instead of the clock's. The page takes to, long, band, mode, view=home and show as "
        "a "
        "deep link (/?to=JA1ABC&long=1&band=20m).\n"
        "DX, dates, times, bands and sunspot numbers as predict, open and lookup take them; the "
        "JSON is theirs (--json). A bad parameter is answered 400 with {\"error\": ...}, an "
        "unknown path 404, a method other than GET and HEAD 405; ssn=auto without SOLAR.JSON 409, "
        "a picture refused while others are drawn 503 with Retry-After.\n"
        "Limits: a request's head (request line 2 KB, 64 header lines, 8 KB of headers) must "
        "come whole within 5 s of its first byte (else 408, 414 or 431); a kept-alive connection "
        "is closed after 5 s without a request or 100 requests; an answer must be taken within "
        "10 s; pipelined requests are answered in order; 16 workers, 4 of them at most drawing "
        "coverage maps; up to 1000 connections, the longest idle closed to make room.\n"
        "One log line per request on standard error: method, path (control bytes, spaces and "
        "bytes from 0x80 as \\xNN), status, milliseconds.\n"
        "Exit status: 0 stopped by SIGTERM or SIGINT, 1 a station file is missing or the address "
        "cannot be used (in use by another server, say), 2 bad arguments.");
    const auto parse = [&] {
        app.parse(argc, argv);
        request.listen = parseListenAddress(listen);
        if (!request.corsOrigin.empty()) request.corsOrigin = parseCorsOrigin(request.corsOrigin);
    };
    // Read-only: without a station it stops rather than prepare one.
    return runSubcommand(
        "serve", app, parse, [&] { return serve(request); }, nullptr);
}

}  // namespace skyhop
