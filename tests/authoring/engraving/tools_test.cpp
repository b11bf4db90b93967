/*
 * Checks that run reports an external program that cannot start or that fails as a runtime_error
 * whose message helps the reader put it right.
 */
#include "authoring/engraving/tools.h"

#include <gmock/gmock.h>

#include "authoring/source/files.h"

namespace woodshed::authoring {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Tools, AMissingToolIsNamedWithItsPackage) {
    const ScratchFolder folder(testing::TempDir());
    EXPECT_THAT(
        [&] {
            run({"no-such-engraver", "its-package"}, {}, folder.path());
        },
        ThrowsMessage<std::runtime_error>(
            AllOf(HasSubstr("no-such-engraver is missing"), HasSubstr("its-package"))));
}

TEST(Tools, AFailingToolFailsWithItsLogAndNoShellReadsItsArguments) {
    const ScratchFolder folder(testing::TempDir());
    EXPECT_THAT(
        [&] {
            // No file has this name, so cat fails and quotes it in its log. A shell would have
            // expanded $HOME and ended with a successful true.
            run({"cat", "coreutils"}, {"$HOME;true"}, folder.path());
        },
        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("cat failed"), HasSubstr("$HOME;true"))));
}

}  // namespace
}  // namespace woodshed::authoring
