#include "engine/wiz.h"

#if BRAWLBIT_HANDHELD
#include <fcntl.h>
#include <linux/soundcard.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

constexpr int32_t RIGHT_CHANNEL_SHIFT = 256;

#if BRAWLBIT_HANDHELD
constexpr bool WRITES_MIXER_DEVICE = true;

void WriteOssMixer(int32_t levels)
{
    int fd = open("/dev/mixer", O_RDWR);
    if (fd < 0)
        return; // no mixer: the volume only changes in memory
    int value = levels;
    ioctl(fd, SOUND_MIXER_WRITE_PCM, &value);
    close(fd);
}

const MixerDeviceWriter PLATFORM_DEVICE = WriteOssMixer;
#else
// A game pad on a desktop must never change the machine's volume.
constexpr bool WRITES_MIXER_DEVICE = false;
const MixerDeviceWriter PLATFORM_DEVICE = nullptr;
#endif

MixerDeviceWriter g_device = PLATFORM_DEVICE;

} // namespace

int32_t WIZ_MixerLevels(int32_t volume)
{
    // Left volume in the low byte, right in the next.
    return volume + RIGHT_CHANNEL_SHIFT * volume;
}

void WIZ_SetMixerDeviceWriter(MixerDeviceWriter writer)
{
    g_device = writer ? writer : PLATFORM_DEVICE;
}

void WIZ_WriteMixerVolume(int32_t volume)
{
    if (WRITES_MIXER_DEVICE && g_device)
        g_device(WIZ_MixerLevels(volume));
}
