// The asset sets the tool can make: one function per program, and the table
// the tool picks from by the name on its command line. Each function lives
// with the rest of its program's code in assets/<name>/; a new program adds
// that folder, its function here and one line to kPrograms.
#pragma once
#include <string>

namespace assets {

// Each reads its hand-made sources from src_dir (assets/<name>; the shared
// ones are in assets/common beside it) and writes its files under out_dir;
// throws std::runtime_error on a bad source or a failed write.
using MakeProgram = void (*)(const std::string& src_dir, const std::string& out_dir);

void make_sample(const std::string& src_dir, const std::string& out_dir);
void make_crawlex(const std::string& src_dir, const std::string& out_dir);
void make_rockburst(const std::string& src_dir, const std::string& out_dir);
void make_frontend(const std::string& src_dir, const std::string& out_dir);
void make_skyraid(const std::string& src_dir, const std::string& out_dir);

struct Program {
    const char* name;
    MakeProgram make;
};

inline constexpr Program kPrograms[] = {
    {"sample", make_sample},
    {"crawlex", make_crawlex},
    {"rockburst", make_rockburst},
    {"frontend", make_frontend},
    {"skyraid", make_skyraid},
};

}  // namespace assets
