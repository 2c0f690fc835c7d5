/*
 * Encodes a synth::Buffer to Ogg Vorbis with libvorbis and libogg. The three header packets go
 * onto their own pages first; then frames are fed in chunks of 4096, split from interleaved
 * samples into per-channel arrays, each finished block is analysed and its packets paged out, and
 * an empty write ends the stream. The file is written as path plus ".tmp" and renamed to path only
 * when every step succeeded.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include "tools/OutputPlace.h"

namespace {

// pageout emits only full pages, flush the partial one too; false on a short write.
bool writePages(ogg_stream_state& stream, FILE* file, bool flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (fwrite(page.header, 1, page.header_len, file) != static_cast<size_t>(page.header_len) ||
            fwrite(page.body, 1, page.body_len, file) != static_cast<size_t>(page.body_len))
            return false;
    }
    return true;
}

}  // namespace

bool writeOgg(const std::string& path, const synth::Buffer& buffer, float quality)
{
    const std::string temporary = path + ".tmp";
    generators::clearNonRegular(temporary);
    FILE* file = fopen(temporary.c_str(), "wb");
    if (!file)
        return false;

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, buffer.channels, synth::SampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "tolvar soundgen");
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x746f6c76);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing here closes the headers' page, since Vorbis audio must begin on a fresh page.
    bool ok = writePages(stream, file, true);

    const size_t frames = buffer.frames();
    const size_t chunk = 4096;
    for (size_t start = 0; ok; start += chunk) {
        // Past the end count is 0: for 10000 frames the chunks are 4096, 4096, 1808 and then 0,
        // which tells the encoder the stream is over.
        const size_t count = start < frames ? std::min(chunk, frames - start) : 0;
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);   // end of stream
        } else {
            float** input = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < buffer.channels; ++c)
                    input[c][i] = buffer.samples[(start + i) * buffer.channels + c];
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        }
        bool endOfStream = false;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                // Once a write fails ok stays false and no further pages are written.
                ok = ok && writePages(stream, file, false);
                if (packet.e_o_s)
                    endOfStream = true;
            }
        }
        if (count == 0 || endOfStream)
            break;
    }
    ok = ok && writePages(stream, file, true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // fclose can fail while writing buffered data, so its result counts too.
    ok = fclose(file) == 0 && ok;
    if (ok)
        ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        std::remove(temporary.c_str());
    return ok;
}
