#include "platform/desktop/software_opengl.h"

#include "tests/support/files.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

QProcessEnvironment environment_with(const QMap<QString, QString>& variables)
{
    QProcessEnvironment environment;
    for (auto variable = variables.cbegin(); variable != variables.cend(); ++variable)
        environment.insert(variable.key(), variable.value());
    return environment;
}

TEST(software_opengl, threads_are_set_only_for_llvmpipe_and_only_where_the_user_chose_none)
{
    const QByteArray chosen = QByteArray::number(software_render_threads);
    const struct {
        const char* renderer;
        QMap<QString, QString> environment;
        int cores;
        QByteArray expected;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", {}, 16, chosen},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", {{"HOME", "/home/someone"}}, 64, chosen},
        // Never more threads than llvmpipe itself would start.
        {"llvmpipe (LLVM 15.0.6, 256 bits)", {}, 2, "2"},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", {}, 0, "1"},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", {{"LP_NUM_THREADS", "6"}}, 16, ""},
        // Set but empty is still the user's: llvmpipe then uses its own default.
        {"llvmpipe (LLVM 15.0.6, 256 bits)", {{"LP_NUM_THREADS", ""}}, 16, ""},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", {}, 16, ""},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-17-amd64)", {}, 16, ""},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", {}, 16, ""},
        {"softpipe", {}, 16, ""},
        {"SVGA3D; build: RELEASE;  LLVM;", {}, 16, ""},
        // No context could be made.
        {"", {}, 16, ""},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.renderer);
        EXPECT_EQ(software_render_threads_for(example.renderer, environment_with(example.environment), example.cores),
                  example.expected);
    }
}

// The test desktop has no driver for a graphics card.
TEST(software_opengl, the_renderer_comes_from_a_context_that_is_ended_afterwards)
{
    const int threads_before = support::llvmpipe_threads().all;
    EXPECT_TRUE(opengl_renderer().startsWith("llvmpipe"));
    EXPECT_EQ(support::llvmpipe_threads().all, threads_before);
}

} // namespace
