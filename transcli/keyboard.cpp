/*
 * Lets the user steer a running transcode with single keys. The main entry polls at a limited
 * rate, acts on at most one key per call and returns false when the run should stop. Some keys
 * change the global settings or log level, others reach into the filter graphs or codec contexts
 * of the run, and some ask for a further line of input before they act.
 */
#include "transcli/keyboard.h"

#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/console.h"
#include "transcli/text.h"

#include <algorithm>

namespace transcli {
namespace {

// A tenth of a second in AV_TIME_BASE units, that is 100000.
constexpr int64_t key_period = AV_TIME_BASE / 10;
constexpr int log_level_step = 10;
constexpr size_t max_command_length = 4095;
constexpr size_t max_number_length = 31;

constexpr const char* key_help = "key    function\n"
                                 "?      show this help\n"
                                 "+      increase verbosity\n"
                                 "-      decrease verbosity\n"
                                 "c      Send command to first matching filter supporting it\n"
                                 "C      Send/Queue command to all matching filters\n"
                                 "D      cycle through available debug modes\n"
                                 "h      dump packets/hex press to cycle through the 3 states\n"
                                 "q      quit\n"
                                 "s      Show QP histogram\n";

int64_t last_key_time = 0;

/// A line of the form "target time command [argument]". A negative time means now.
struct FilterCommand {
    // The sizes belong to the scan widths in ask_for_filter_command: 63 and 255 characters plus
    // the terminating zero. Change both together.
    char target[64] = "";
    double time = 0;
    char name[256] = "";
    char argument[256] = "";
};

// Steps from off to packet dumps, then to packets with hex, then back to off. The log level is
// raised to debug on each press, even the one that switches the dumps off.
void cycle_packet_dumps()
{
    if (settings.hex_dump_on)
        settings.hex_dump_on = settings.pkt_dump_on = false;
    else
        (settings.pkt_dump_on ? settings.hex_dump_on : settings.pkt_dump_on) = true;
    av_log_set_level(AV_LOG_DEBUG);
}

// No input gives an empty string, which the callers then report as a parse error.
std::string read_answer(size_t max_length)
{
    std::string line = read_line(max_length).value_or("");
    std::fputs("\n", stderr);
    return line;
}

// A negative time runs the command at once and prints the reply; otherwise it is queued for that
// time, which is possible only for all matching filters.
void send(const FilterGraph& graph, const FilterCommand& command, bool to_all)
{
    if (command.time < 0) {
        char reply[max_command_length + 1] = "";
        const int result =
            avfilter_graph_send_command(graph.graph.get(), command.target, command.name, command.argument, reply,
                                        sizeof reply, to_all ? 0 : AVFILTER_CMD_FLAG_ONE);
        std::fprintf(stderr, "Command reply for stream %d: ret:%d res:\n%s", graph.index, result, reply);
    } else if (!to_all) {
        std::fputs("Queuing commands only on filters supporting the specific command is unsupported\n", stderr);
    } else {
        const int result = avfilter_graph_queue_command(graph.graph.get(), command.target, command.name,
                                                        command.argument, 0, command.time);
        if (result < 0)
            std::fprintf(stderr, "Queuing command failed with error %s\n", error_text(result).c_str());
    }
}

void ask_for_filter_command(const Run& run, bool to_all)
{
    std::fputs("\nEnter command: <target>|all <time>|-1 <command>[ <argument>]\n", stderr);
    const std::string line = read_answer(max_command_length);
    FilterCommand command;
    // The last field reads to the end of the line, so an argument may contain spaces. "all -1
    // volume 0.5" fills four fields; without "0.5" there are three, which still suffices and
    // leaves the argument empty.
    const int fields = av_sscanf(line.c_str(), "%63[^ ] %lf %255[^ ] %255[^\n]", command.target, &command.time,
                                 command.name, command.argument);
    if (fields < 3) {
        return av_log(nullptr, AV_LOG_ERROR,
                      "Parse error, at least 3 arguments were expected, only %d given in string '%s'\n",
                      std::max(fields, 0), line.c_str());
    }
    av_log(nullptr, AV_LOG_DEBUG, "Processing command target:%s time:%f command:%s arg:%s", command.target,
           command.time, command.name, command.argument);
    for (const auto& graph : run.filtergraphs) {
        // Graphs that have not been configured yet are skipped.
        if (graph->graph)
            send(*graph, command, to_all);
    }
}

int ask_for_debug_flags()
{
    // Stays 0 if the answer is no number, so a bad answer clears the debug flags.
    int flags = 0;
    if (std::sscanf(read_answer(max_number_length).c_str(), "%d", &flags) != 1)
        std::fputs("error parsing debug value\n", stderr);
    return flags;
}

// Moves a single bit up: 0 gives 1, 1 gives 2, 2 gives 4. When the top bit is shifted out, the
// unsigned value becomes 0 and the cycle restarts at 1. The first input stream stands for all,
// since set_debug_flags gives every stream the same value.
int next_debug_flags(const Run& run)
{
    const unsigned current = run.input_streams.empty() ? 0 : run.input_streams.front()->dec_ctx->debug;
    unsigned flags = std::max(current << 1, 1U);
    while (flags & FF_DEBUG_DCT_COEFF) // it cannot be turned on in an open codec
        flags <<= 1;
    return int(flags);
}

void set_debug_flags(const Run& run, int flags)
{
    for (const InputStream* ist : run.input_streams)
        ist->dec_ctx->debug = flags;
    for (const OutputStream* ost : run.output_streams)
        ost->enc_ctx->debug = flags;
    if (flags)
        av_log_set_level(AV_LOG_DEBUG);
    std::fprintf(stderr, "debug=%d\n", flags);
}

} // namespace

// A received signal is tested first, so it stops the run even as a daemon or between two polls.
// Both of those cases return true without reading a key.
bool check_keyboard_interaction(Run& run, int64_t now)
{
    if (received_nb_signals)
        return false;
    if (settings.run_as_daemon || now - last_key_time < key_period)
        return true;
    last_key_time = now;
    const int key = read_key();
    if (key == '+' || key == '-')
        av_log_set_level(av_log_get_level() + (key == '+' ? log_level_step : -log_level_step));
    else if (key == 's')
        settings.qp_hist = !settings.qp_hist;
    else if (key == 'h')
        cycle_packet_dumps();
    else if (key == 'c' || key == 'C')
        ask_for_filter_command(run, key == 'C');
    else if (key == 'd' || key == 'D')
        set_debug_flags(run, key == 'd' ? ask_for_debug_flags() : next_debug_flags(run));
    else if (key == '?')
        std::fputs(key_help, stderr);
    return key != 'q';
}

} // namespace transcli
