// skyhop-serve: `skyhop serve`, the station's web service, as a program of its own that skyhop
// hands over to (argv[1] is "serve"), so that only it loads the HTTP server's libraries.

#include "server/ServeCommand.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    return skyhop::serveMain(argc - 1, argv + 1);
}
