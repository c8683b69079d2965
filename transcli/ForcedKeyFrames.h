#pragma once

#include "transcli/av.h"

#include <array>

namespace transcli {

/// Decides which pictures -force_key_frames turns into key frames.
class ForcedKeyFrames
{
public:
    /// Takes the option's text: a list of times and "chapters[offset]" items, "expr:formula" or "source".
    void set_text(std::string text) { m_text = std::move(text); }
    /// Reads the text, once the encoder's time base and the file's chapters are known. Throws AvError.
    void prepare(const AVFormatContext& muxer, AVRational time_base);
    /// Call once for every picture that is encoded, in order.
    bool forces(const AVFrame& picture, bool is_repetition);

private:
    enum Constant { N, N_FORCED, PREV_FORCED_N, PREV_FORCED_T, T, CONSTANT_COUNT };

    void parse_forced_key_frames(const AVFormatContext& muxer);
    bool expression_forces(double seconds);

    std::string m_text;
    AVRational m_time_base{0, 1};
    int64_t m_first_pts = AV_NOPTS_VALUE;
    std::vector<int64_t> m_times; ///< ascending, in m_time_base
    size_t m_next_time = 0;
    Expression m_expression;
    std::array<double, CONSTANT_COUNT> m_constants{};
};

} // namespace transcli
