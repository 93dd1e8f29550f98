#pragma once

#include "finance/UnGestaoFinanceira.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The controls of the finance screens with marked grids ("Gestão
// Financeira", the batch payoff): named edits, money and date boxes, the
// read-only figures of the summaries, lookups filled from the finance lists
// with their placeholder first, and the readers of what they hold (a bad
// date or value refuses naming it).
namespace finance::forms::campos {

QLineEdit* gfEdit(const char* nome, int maximo = 0, bool soDigitos = false);
QLineEdit* gfValor(const char* nome);
QLineEdit* gfMostrador(const char* nome, const char* amostra = "999.999,99 (-)");
QLineEdit* gfData(const char* nome);
QComboBox* gfCombo(const char* nome, int largura = 28);
QCheckBox* gfCaixa(const char* nome, const QString& texto);
QPushButton* gfBotao(const char* nome, const QString& texto, const QString& dica = QString());
QToolButton* gfBotaoPequeno(const QString& nome, const QString& texto, const QString& dica);
QRadioButton* gfRadio(const char* nome, const QString& texto);
void gfEnche(QComboBox* combo, const QString& placeholder, const std::vector<finance::ItemListaGestao>& itens);
void gfPoeChave(QComboBox* combo, const std::optional<int>& chave);
std::optional<int> gfChave(const QComboBox* combo);
bool gfDataVazia(const QLineEdit* e);
QDate gfLeData(const QLineEdit* e, const QString& campo);
// A date as the edit holds it, or none (an incomplete date counts as none).
QDate gfDataOuNada(const QLineEdit* e);
void gfEscreveData(QLineEdit* e, const QDate& d);
platform::Decimal gfLeValor(const QLineEdit* e);
QString gfQtde(qint64 q);
QString gfDinheiro(const platform::Decimal& v);

}  // namespace finance::forms::campos
