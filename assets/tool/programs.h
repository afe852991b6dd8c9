// The asset sets the tool can make, one function per program.
#pragma once
#include <string>

namespace assets {

// Each reads its hand-made sources from src_dir and writes its files under
// out_dir; throws std::runtime_error on a bad source or a failed write.
void make_sample(const std::string& src_dir, const std::string& out_dir);
void make_crawlex(const std::string& src_dir, const std::string& out_dir);
void make_frontend(const std::string& src_dir, const std::string& out_dir);

}  // namespace assets
