#include "engine/audio/ClipDecoders.h"

#include <mpg123.h>

#include <stdexcept>
#include <string>

namespace engine::audio {

namespace {

// Owns one decoder handle for the length of a decode.
class Mpg123Handle {
public:
    Mpg123Handle() {
        int error = MPG123_OK;
        _handle = mpg123_new(nullptr, &error);
        if (!_handle)
            throw std::runtime_error(std::string("cannot start the MP3 decoder: ") +
                                     mpg123_plain_strerror(error));
    }
    ~Mpg123Handle() {
        mpg123_close(_handle);
        mpg123_delete(_handle);
    }
    Mpg123Handle(const Mpg123Handle&) = delete;
    Mpg123Handle& operator=(const Mpg123Handle&) = delete;
    mpg123_handle* Get() const { return _handle; }
    std::string Error() const { return mpg123_strerror(_handle); }

private:
    mpg123_handle* _handle = nullptr;
};

// Float output at whatever rate and channel count the stream has: the mixer resamples itself,
// and the decoder's own resampling is much cruder.
void AskForFloatSamples(mpg123_handle* handle) {
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    mpg123_format_none(handle);
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    for (std::size_t i = 0; i < count; ++i)
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
}

} // namespace

ClipSamples DecodeMp3(std::span<const std::uint8_t> bytes) {
    Mpg123Handle decoder;
    mpg123_handle* handle = decoder.Get();
    AskForFloatSamples(handle);
    if (mpg123_open_feed(handle) != MPG123_OK)
        throw std::runtime_error("cannot open the MP3 stream: " + decoder.Error());
    // Knowing the size lets the decoder trust the encoder's note of its padding and drop it.
    mpg123_set_filesize(handle, static_cast<off_t>(bytes.size()));
    if (mpg123_feed(handle, bytes.data(), bytes.size()) != MPG123_OK)
        throw std::runtime_error("cannot read the MP3 stream: " + decoder.Error());

    ClipSamples out;
    float block[4096];
    for (;;) {
        std::size_t done = 0;
        const int result = mpg123_read(handle, reinterpret_cast<unsigned char*>(block), sizeof block, &done);
        if (result == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, encoding = 0;
            mpg123_getformat(handle, &rate, &channels, &encoding);
            if (out.channels != 0 && (channels != out.channels || rate != out.sampleRate))
                throw std::runtime_error("the MP3 stream changes its format midway");
            if (encoding != MPG123_ENC_FLOAT_32)
                throw std::runtime_error("the MP3 decoder cannot give float samples");
            out.channels = channels;
            out.sampleRate = static_cast<int>(rate);
        }
        out.data.insert(out.data.end(), block, block + done / sizeof(float));
        // Everything was fed at once, so asking for more means the end of the stream.
        if (result == MPG123_NEED_MORE || result == MPG123_DONE) break;
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            throw std::runtime_error("cannot decode the MP3 stream: " + decoder.Error());
    }
    if (out.channels != 1 && out.channels != 2)
        throw std::runtime_error(out.channels == 0 ? "the MP3 stream holds no audio frames"
                                                   : "only mono and stereo sounds are supported");
    if (out.data.empty()) throw std::runtime_error("the MP3 stream holds no samples");
    return out;
}

} // namespace engine::audio
