#pragma once
// `skyhop predict`: the prediction for one path as text or JSON, for scripts and users who want
// numbers. argv[0] is "predict".

namespace skyhop {

int predictMain(int argc, char** argv);

}  // namespace skyhop
