#include "finance/forms/CamposTelaFinanceiro.h"

#include "platform/core/Messages.h"
#include "shared/UnNumeros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

using platform::Decimal;

namespace finance::forms::campos {

QLineEdit* gfEdit(const char* nome, int maximo, bool soDigitos)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    if (maximo > 0)
        e->setMaxLength(maximo);
    if (soDigitos)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

QLineEdit* gfValor(const char* nome)
{
    auto* e = gfEdit(nome, 18);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*(,[0-9]{0,2})?")), e));
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("9.999.999,99")) + 16);
    e->setMaximumWidth(e->minimumWidth() + 30);
    return e;
}

// A read-only number box of the summaries.
QLineEdit* gfMostrador(const char* nome, const char* amostra)
{
    auto* e = gfEdit(nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1String(amostra)) + 12);
    e->setMaximumWidth(e->minimumWidth() + 16);
    return e;
}

QLineEdit* gfData(const char* nome)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setInputMask(QStringLiteral("99/99/9999"));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 14);
    e->setMaximumWidth(e->minimumWidth() + 6);
    return e;
}

QComboBox* gfCombo(const char* nome, int largura)
{
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(nome));
    c->setMinimumContentsLength(largura);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QCheckBox* gfCaixa(const char* nome, const QString& texto)
{
    auto* c = new QCheckBox(texto);
    c->setObjectName(QLatin1String(nome));
    return c;
}

QPushButton* gfBotao(const char* nome, const QString& texto, const QString& dica)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    if (!dica.isEmpty())
        b->setToolTip(dica);
    return b;
}

QToolButton* gfBotaoPequeno(const QString& nome, const QString& texto, const QString& dica)
{
    auto* b = new QToolButton;
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

QRadioButton* gfRadio(const char* nome, const QString& texto)
{
    auto* r = new QRadioButton(texto);
    r->setObjectName(QLatin1String(nome));
    return r;
}

// Fills a lookup keeping its key; the placeholder first.
void gfEnche(QComboBox* combo, const QString& placeholder, const std::vector<finance::ItemListaGestao>& itens)
{
    QSignalBlocker bloqueio(combo);
    const QVariant atual = combo->currentData();
    combo->clear();
    combo->addItem(placeholder, QVariant());
    for (const finance::ItemListaGestao& i : itens)
        combo->addItem(i.texto, i.chave);
    int indice = atual.isValid() ? combo->findData(atual) : 0;
    if (indice < 0) {
        // A key not in the list (a person search given up: -1) stays the key.
        combo->addItem(QString(), atual);
        indice = combo->count() - 1;
    }
    combo->setCurrentIndex(indice);
}

void gfPoeChave(QComboBox* combo, const std::optional<int>& chave)
{
    if (!chave) {
        combo->setCurrentIndex(0);
        return;
    }
    int indice = combo->findData(*chave);
    if (indice < 0) {
        combo->addItem(QString(), *chave);
        indice = combo->count() - 1;
    }
    combo->setCurrentIndex(indice);
}

std::optional<int> gfChave(const QComboBox* combo)
{
    const QVariant v = combo->currentData();
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toInt();
}

bool gfDataVazia(const QLineEdit* e)
{
    QString t = e->text();
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

QDate gfLeData(const QLineEdit* e, const QString& campo)
{
    if (gfDataVazia(e))
        return {};
    const QDate d = QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        platform::ui::refuse(QStringLiteral("Data inválida em \"%1\": %2").arg(campo, e->text()));
    return d;
}

QDate gfDataOuNada(const QLineEdit* e)
{
    return gfDataVazia(e) ? QDate() : QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
}

void gfEscreveData(QLineEdit* e, const QDate& d)
{
    if (d.isValid())
        e->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
    else
        e->clear();
}

Decimal gfLeValor(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return Decimal();
    const auto v = Decimal::parseBrazilian(t);
    if (!v)
        platform::ui::refuse(QStringLiteral("Valor inválido: %1").arg(t));
    return *v;
}

QString gfQtde(qint64 q) { return shared::formatMasked(Decimal::fromInt64(q), QStringLiteral("###,###,##0")); }
QString gfDinheiro(const Decimal& v) { return shared::formatMasked(v, QStringLiteral("#,##0.00")); }

}  // namespace finance::forms::campos
