// Everything the programs call, in one include.
#pragma once
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/file.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/list.h"
#include "platform/pad.h"
#include "platform/process.h"
#include "platform/text.h"
