/*
 * Turns a recorded file into numbers that a test can compare. DecodeVideo opens the file, gives
 * each stream its decoder, and feeds packets through one shared drain step that collects
 * brightness per video frame and raw sound samples. Only when all decoders are flushed are the
 * samples cut into milliseconds, and FirstAbove then finds where a flash or a tone begins.
 */
#pragma once

// Reads a video back as a player would see and hear it, for the tests of recording.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/VideoRecorder.h"

/// What a player of the file sees and hears: each frame's mean brightness and the sound's loudness by millisecond.
struct Decoded {
    int width = 0, height = 0;
    double seconds = 0;
    // One mean per decoded frame on the 0 to 255 scale of 8-bit samples; loudness holds peaks of
    // 16-bit samples, so up to 32768.
    std::vector<double> brightness;
    std::vector<double> loudness;
};

inline Decoded DecodeVideo(const std::filesystem::path& path) {
    Decoded decoded;
    AVFormatContext* input = nullptr;
    // EXPECT rather than ASSERT, because ASSERT returns no value and cannot stand in a function
    // that returns one. A file that does not open gives an empty result.
    EXPECT_EQ(avformat_open_input(&input, path.string().c_str(), nullptr, nullptr), 0);
    if (!input) return decoded;
    avformat_find_stream_info(input, nullptr);
    // The container's duration counts in units of 1/AV_TIME_BASE second, so 2500000 becomes 2.5.
    decoded.seconds = static_cast<double>(input->duration) / AV_TIME_BASE;
    std::vector<AVCodecContext*> decoders(input->nb_streams);
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVCodec* codec = avcodec_find_decoder(input->streams[i]->codecpar->codec_id);
        decoders[i] = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(decoders[i], input->streams[i]->codecpar);
        avcodec_open2(decoders[i], codec, nullptr);
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    std::vector<int16_t> samples;
    // Starts at 1 so that a file without sound divides 0 samples by 1 and gets an empty loudness
    // list.
    int channels = 1;
    // One packet may yield no frame or several, so this takes frames until the decoder has none
    // ready.
    const auto drain = [&](AVCodecContext* codec) {
        while (avcodec_receive_frame(codec, frame) == 0) {
            if (codec->codec_type == AVMEDIA_TYPE_VIDEO) {
                decoded.width = frame->width;
                decoded.height = frame->height;
                double sum = 0;
                // Samples every eighth pixel both ways in the first plane, which is the luma in
                // planar YUV: 4800 samples for 640 x 480. Rows are linesize bytes apart, which can
                // be more than the width.
                for (int y = 0; y < frame->height; y += 8) {
                    for (int x = 0; x < frame->width; x += 8) sum += frame->data[0][y * frame->linesize[0] + x];
                }
                decoded.brightness.push_back(sum / ((frame->width / 8) * (frame->height / 8)));
            } else {
                channels = frame->ch_layout.nb_channels;
                const auto* data = reinterpret_cast<const int16_t*>(frame->data[0]);
                samples.insert(samples.end(), data, data + frame->nb_samples * channels);
            }
        }
    };
    while (av_read_frame(input, packet) >= 0) {
        AVCodecContext* codec = decoders[static_cast<size_t>(packet->stream_index)];
        avcodec_send_packet(codec, packet);
        drain(codec);
        av_packet_unref(packet);
    }
    for (AVCodecContext* codec : decoders) {
        // A null packet tells the decoder that the input has ended, which releases the frames it
        // still holds back.
        avcodec_send_packet(codec, nullptr);
        drain(codec);
        avcodec_free_context(&codec);
    }
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    // Multiplying before dividing spreads the rounding: at 44100 Hz, say, millisecond 1 starts at
    // frame 44 and millisecond 10 at exactly 441. A last incomplete millisecond is left out.
    const auto frameAt = [](size_t ms) { return ms * CBaseObj::kSampleRate / 1000; };
    for (size_t ms = 0; frameAt(ms + 1) <= frames; ++ms) {
        double peak = 0;
        for (size_t i = frameAt(ms) * channels; i < frameAt(ms + 1) * channels; ++i)
            peak = std::max(peak, std::abs(static_cast<double>(samples[i])));
        decoded.loudness.push_back(peak);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avformat_close_input(&input);
    return decoded;
}

/// The index of the first value above `level`, or the count.
inline size_t FirstAbove(const std::vector<double>& values, double level) {
    return static_cast<size_t>(std::ranges::find_if(values, [&](double v) { return v > level; }) - values.begin());
}
