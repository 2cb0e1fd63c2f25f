// Runs every window test class in one program on one QApplication.

#include <QApplication>

#include "tests/windows/test_classes.h"
#include "ui/windows/access_keys.h"
#include "ui/windows/window_manners.h"

// Each run function executes one test class through QTest::qExec on this single QApplication, and
// every class runs even when an earlier one has failed.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // As the program does.
    hx::EitherLayoutAccessKeys accessKeys;
    // Both filters are locals of main, so they live until every test class has finished.
    hx::FocusReturn focusReturn;
    // Installed on the application, the filters see the events of every widget that any test class
    // creates.
    app.installEventFilter(&accessKeys);
    app.installEventFilter(&focusReturn);
    // Each qExec result is that class's count of failed tests, and the counts are summed here.
    int failures = 0;
    failures += hx::test::runStartWindowTests(argc, argv);
    failures += hx::test::runInputWindowTests(argc, argv);
    failures += hx::test::runNavigationTests(argc, argv);
    failures += hx::test::runPrintingTests(argc, argv);
    failures += hx::test::runErrorWindowTests(argc, argv);
    failures += hx::test::runCaseFileWindowTests(argc, argv);
    failures += hx::test::runVariantsWindowTests(argc, argv);
    failures += hx::test::runStudyWindowTests(argc, argv);
    failures += hx::test::runKeyboardRoadTests(argc, argv);
    failures += hx::test::runFittingTests(argc, argv);
    failures += hx::test::runHostileFilesTests(argc, argv);
    failures += hx::test::runMarginsDialogTests(argc, argv);
    failures += hx::test::runFluidChooserTests(argc, argv);
    failures += hx::test::runInputFormWindowTests(argc, argv);
    failures += hx::test::runAccessKeysTests(argc, argv);
    failures += hx::test::runWindowMannersTests(argc, argv);
    failures += hx::test::runRatingWindowTests(argc, argv);
    failures += hx::test::runRatingStudyTests(argc, argv);
    // Any total above zero becomes exit code 1; three failures, for example, still give 1.
    return failures == 0 ? 0 : 1;
}
