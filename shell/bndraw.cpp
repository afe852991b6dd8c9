#include "shell/bndraw.h"

namespace SHELL_NAMESPACE {

int bndraw_tag::slc(int lr, int lg, int lb, int rr, int rg, int rb) {
    leye_r = lr, leye_g = lg, leye_b = lb;
    reye_r = rr, reye_g = rg, reye_b = rb;
    return 0;
}

int bndraw_tag::sip(int blend, float alpha, float rot, float xs, float ys) {
    // TODO(crawlex-core)
    (void)blend, (void)alpha, (void)rot;
    txt_xs = xs;
    txt_ys = ys;
    return 0;
}

int bndraw_tag::i3d(const platform::TImage& img, float x, float y, int frame, float eye, float rot_offset, int count) {
    // TODO(crawlex-core)
    (void)img, (void)x, (void)y, (void)frame, (void)eye, (void)rot_offset, (void)count;
    return 0;
}

#if SHELL_T3D_COUNT
int bndraw_tag::t3d(const std::string& text, float x, float y, float eye, int centre, int count) {
    (void)count;
#else
int bndraw_tag::t3d(const std::string& text, float x, float y, float eye, int centre) {
#endif
    // TODO(crawlex-core)
    (void)text, (void)x, (void)y, (void)eye, (void)centre;
    return 0;
}

int load_save_3d_mode(int action) {
    // TODO(crawlex-core)
    (void)action;
    return 0;
}

}  // namespace SHELL_NAMESPACE
