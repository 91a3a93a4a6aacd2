// The GL table refuses a context that lacks any function the renderers call, naming it,
// rather than leaving a null entry to be called later: some are first called only when a
// match's GPU resources are freed or made again (a restart), long after the window opened.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/platform/GL.h"

namespace {

// The one name the fake context lacks; every other lookup gets a non-null address that
// nothing calls (the table is not installed when a lookup fails).
const char* g_lacking = nullptr;
char g_somewhere;

void* LookupAllBut(const char* name) {
    if (g_lacking && std::strcmp(name, g_lacking) == 0) return nullptr;
    return &g_somewhere;
}

void* LookupNothing(const char*) { return nullptr; }

class GLLoaderRefusal : public ::testing::TestWithParam<const char*> {};

TEST_P(GLLoaderRefusal, AMissingRequiredFunctionIsNamedAndNothingIsInstalled) {
    g_lacking = GetParam();
    const char* missing = nullptr;
    EXPECT_FALSE(engine::LoadGLFunctions(&LookupAllBut, &missing));
    ASSERT_NE(missing, nullptr);
    EXPECT_STREQ(missing, GetParam());
    EXPECT_FALSE(engine::GLLoaded());
    EXPECT_THROW(engine::GL(), std::logic_error);
}

// The first and last entries of the table, and ones the renderers use only to free or
// remake what a match scene had on the GPU.
INSTANTIATE_TEST_SUITE_P(Functions, GLLoaderRefusal,
                         ::testing::Values("glGetString", "glDrawBuffers", "glDeleteVertexArrays", "glDeleteBuffers",
                                           "glDeleteTextures", "glDeleteFramebuffers", "glDeleteRenderbuffers",
                                           "glDeleteProgram", "glBindVertexArray", "glGenerateMipmap"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

TEST(GLLoader, AContextWithNothingIsRefusedAtItsFirstFunction) {
    const char* missing = nullptr;
    EXPECT_FALSE(engine::LoadGLFunctions(&LookupNothing, &missing));
    EXPECT_STREQ(missing, "glGetString");
    EXPECT_FALSE(engine::GLLoaded());
}

}  // namespace
