#include "engine/wiz.h"

#if BRAWLBIT_HANDHELD
#include <fcntl.h>
#include <linux/soundcard.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#if BRAWLBIT_HANDHELD

void WIZ_WriteMixerVolume(int32_t volume)
{
    int fd = open("/dev/mixer", O_RDWR);
    if (fd < 0)
        return; // no mixer: the volume only changes in memory
    // Left volume in the low byte, right in the next.
    int levels = volume + 256 * volume;
    ioctl(fd, SOUND_MIXER_WRITE_PCM, &levels);
    close(fd);
}

#else

void WIZ_WriteMixerVolume(int32_t)
{
}

#endif
