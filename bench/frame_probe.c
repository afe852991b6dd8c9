/* A probe the arcade benchmark loads into a program (LD_PRELOAD) to see it
 * from outside, the same way in every build, old or new:
 *
 *   present <ns> <ns>
 *                    each frame shown (SDL_RenderPresent or an update of the
 *                    window surface): when the call returned, and when it
 *                    began (the time between is the copy to the X server and
 *                    the wait for it)
 *   sleep <ns> <ns> <ns>
 *                    the program's main thread asleep (nanosleep: its frame
 *                    pacing, or a pause of its own): from, to, and how long
 *                    it asked for
 *   music <ns>       a sound of more than five seconds opened for decoding, or
 *                    the file of one opened (an .ogg file of more than 64 KB:
 *                    a program may read and decode it on another thread, but
 *                    it asks for the file in the frame that starts the music)
 *   box <ns> <ns>    a message box, answered at once with its default button
 *                    (start and end), so an unattended run never waits on it
 *
 * Times are CLOCK_MONOTONIC nanoseconds. The log goes to the file named by
 * BRINDLE_PROBE_LOG; without it the probe only passes the calls on. */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

static FILE* probe_log(void) {
    static FILE* f = NULL;
    static int tried = 0;
    if (!tried) {
        tried = 1;
        const char* path = getenv("BRINDLE_PROBE_LOG");
        if (path && *path) {
            f = fopen(path, "w");
            if (f) setvbuf(f, NULL, _IOLBF, 0);
        }
    }
    return f;
}

static long long now_ns(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

static void* next_symbol(const char* name) { return dlsym(RTLD_NEXT, name); }

static void note_present(long long start) {
    FILE* f = probe_log();
    if (f) fprintf(f, "present %lld %lld\n", now_ns(), start);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*) = NULL;
    if (!real) real = (void (*)(SDL_Renderer*))next_symbol("SDL_RenderPresent");
    long long start = now_ns();
    real(renderer);
    note_present(start);
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static int (*real)(SDL_Window*) = NULL;
    if (!real) real = (int (*)(SDL_Window*))next_symbol("SDL_UpdateWindowSurface");
    long long start = now_ns();
    int r = real(window);
    note_present(start);
    return r;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static int (*real)(SDL_Window*, const SDL_Rect*, int) = NULL;
    if (!real) real = (int (*)(SDL_Window*, const SDL_Rect*, int))next_symbol("SDL_UpdateWindowSurfaceRects");
    long long start = now_ns();
    int r = real(window, rects, count);
    note_present(start);
    return r;
}

int SDL_ShowMessageBox(const SDL_MessageBoxData* data, int* buttonid) {
    long long start = now_ns();
    int answer = data && data->numbuttons > 0 ? data->buttons[0].buttonid : -1;
    for (int i = 0; data && i < data->numbuttons; ++i) {
        if (data->buttons[i].flags & SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT) answer = data->buttons[i].buttonid;
    }
    if (buttonid) *buttonid = answer;
    FILE* f = probe_log();
    if (f) fprintf(f, "box %lld %lld\n", start, now_ns());
    return 0;
}

/* An .ogg file of more than 64 KB opened for reading: a music track. */
static void note_music_file(const char* path, int fd, long long start) {
    size_t n = path ? strlen(path) : 0;
    if (fd < 0 || n < 4 || strcasecmp(path + n - 4, ".ogg") != 0) return;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 64 * 1024) return;
    FILE* f = probe_log();
    if (f) fprintf(f, "music %lld\n", start);
}

/* open and open64 alike: the real call, then a music track noted. */
static int open_noting_music(int (**real)(const char*, int, ...), const char* symbol, const char* path, int flags,
                             va_list ap) {
    if (!*real) *real = (int (*)(const char*, int, ...))next_symbol(symbol);
    mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(ap, mode_t) : 0;
    long long start = now_ns();
    int fd = (*real)(path, flags, mode);
    if ((flags & O_ACCMODE) == O_RDONLY) note_music_file(path, fd, start);
    return fd;
}

int open(const char* path, int flags, ...) {
    static int (*real)(const char*, int, ...) = NULL;
    va_list ap;
    va_start(ap, flags);
    int fd = open_noting_music(&real, "open", path, flags, ap);
    va_end(ap);
    return fd;
}

int open64(const char* path, int flags, ...) {
    static int (*real)(const char*, int, ...) = NULL;
    va_list ap;
    va_start(ap, flags);
    int fd = open_noting_music(&real, "open64", path, flags, ap);
    va_end(ap);
    return fd;
}

int ov_open_callbacks(void* source, OggVorbis_File* vf, const char* initial, long ibytes, ov_callbacks callbacks) {
    static int (*real)(void*, OggVorbis_File*, const char*, long, ov_callbacks) = NULL;
    if (!real) real = (int (*)(void*, OggVorbis_File*, const char*, long, ov_callbacks))next_symbol("ov_open_callbacks");
    long long start = now_ns();
    int r = real(source, vf, initial, ibytes, callbacks);
    if (r == 0) {
        vorbis_info* info = ov_info(vf, -1);
        ogg_int64_t frames = ov_pcm_total(vf, -1);
        if (info && info->rate > 0 && frames > 5 * (ogg_int64_t)info->rate) {
            FILE* f = probe_log();
            if (f) fprintf(f, "music %lld\n", start);
        }
    }
    return r;
}

/* Sleeps of the main thread only: the audio, decoder and SDL threads sleep
 * too, but they do not hold up a frame. */
int nanosleep(const struct timespec* asked, struct timespec* left) {
    static int (*real)(const struct timespec*, struct timespec*) = NULL;
    if (!real) real = (int (*)(const struct timespec*, struct timespec*))next_symbol("nanosleep");
    long long start = now_ns();
    int r = real(asked, left);
    if (asked && gettid() == getpid()) {
        FILE* f = probe_log();
        if (f) fprintf(f, "sleep %lld %lld %lld\n", start, now_ns(), (long long)asked->tv_sec * 1000000000LL + asked->tv_nsec);
    }
    return r;
}
