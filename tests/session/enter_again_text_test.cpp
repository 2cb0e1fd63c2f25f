// What the input window says about the rows to enter again, and the refusal of РАСЧЕТ.
#include "session/enter_again_text.h"

#include <gtest/gtest.h>

#include "session/session.h"
#include "tests/session/session_cases.h"

namespace hx {
namespace {

TEST(EnterAgainText, NothingMarkedSaysNothing) {
    Session session;
    test::enterLiquidCase(session);
    EXPECT_EQ(enterAgainNotice(session), "");
}

TEST(EnterAgainText, NamesEachRowWithItsReason) {
    Session session;
    test::enterLiquidCase(session);
    session.enterRow(5, 35);  // TM2 30 -> 27.5 °C
    session.setMedium(2);
    EXPECT_EQ(enterAgainNotice(session),
              "Средние температуры изменились: TM1 = 65, TM2 = 27.5 гр.Цельс. Свойства "
              "охлаждаемой среды введены при прежних температурах: Cp2, MU2, LAMBDA2 — щелкните "
              "их строки и введите заново.\n"
              "Вне нынешних допустимых диапазонов: MU1 = 1.2 (Допустимо: больше 0 и меньше .2); "
              "MU2 = 2.5 (Допустимо: больше 0 и меньше .2); LAMBDA1 = .14 (Допустимо: больше "
              ".0005 и меньше .1); LAMBDA2 = .145 (Допустимо: больше .0005 и меньше .1); RO = "
              "850 (Допустимо: больше .01 и меньше 100) — щелкните их строки и введите заново.");
    EXPECT_EQ(calculationRefusal(session),
              "Расчет невозможен, пока не введены заново: Cp2, MU1, MU2, LAMBDA1, LAMBDA2, RO.\n" +
                  enterAgainNotice(session));
}

}  // namespace
}  // namespace hx
