/*
 * Declares one entry function per window test class, so that a single test program can call each
 * of them in turn. Both runStudyWindowTests and runVariantsWindowTests build their QObject test
 * class and hand argc and argv to QTest::qExec, returning its result. No state is shared between
 * these functions, and nothing requires them to be called in a set order.
 */
#pragma once

// Each window test class runs through one of these; they return the number of failed tests.
namespace hx::test {
int runStartWindowTests(int argc, char* argv[]);
int runInputWindowTests(int argc, char* argv[]);
int runNavigationTests(int argc, char* argv[]);
int runPrintingTests(int argc, char* argv[]);
int runErrorWindowTests(int argc, char* argv[]);
int runCaseFileWindowTests(int argc, char* argv[]);
int runVariantsWindowTests(int argc, char* argv[]);
int runStudyWindowTests(int argc, char* argv[]);
int runKeyboardRoadTests(int argc, char* argv[]);
int runFittingTests(int argc, char* argv[]);
int runHostileFilesTests(int argc, char* argv[]);
int runMarginsDialogTests(int argc, char* argv[]);
int runFluidChooserTests(int argc, char* argv[]);
int runInputFormWindowTests(int argc, char* argv[]);
int runAccessKeysTests(int argc, char* argv[]);
int runWindowMannersTests(int argc, char* argv[]);
int runRatingWindowTests(int argc, char* argv[]);
int runRatingStudyTests(int argc, char* argv[]);
}  // namespace hx::test
