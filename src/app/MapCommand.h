#pragma once
// `skyhop map`: a coverage map of the whole world from the home station, as a picture, CSV or
// JSON, for one time or every hour of a day. argv[0] is "map".

namespace skyhop {

int mapMain(int argc, char** argv);

}  // namespace skyhop
