#include "commercial/forms/UnConsultarDesconto.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using platform::Decimal;

namespace {

const QString kTituloDesconto = QStringLiteral(" Aviso do Sistema");

void avisoDesconto(const QString& texto)
{
    platform::ui::messageBox(texto, platform::ui::Icon::Warning, platform::ui::Ok, kTituloDesconto);
}

QLineEdit* editDesconto(const QString& nome, int largura)
{
    auto* e = new QLineEdit;
    e->setObjectName(nome);
    e->setMinimumWidth(largura);
    return e;
}

// A display: grey, read only, out of the tab order.
QLineEdit* mostradorDesconto(const QString& nome)
{
    QLineEdit* e = editDesconto(nome, 110);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    e->setStyleSheet(QStringLiteral("background-color: silver"));
    return e;
}

// A box typed in (white, in the tab order) or shown only (grey, out of it).
void modoCaixaDesconto(QLineEdit* e, bool digitavel)
{
    e->setReadOnly(!digitavel);
    e->setFocusPolicy(digitavel ? Qt::StrongFocus : Qt::NoFocus);
    e->setStyleSheet(digitavel ? QString() : QStringLiteral("background-color: silver"));
}

QString textoValor(Decimal v) { return v.toBrazilian(2); }

}  // namespace

TfrmConsultarDesconto::TfrmConsultarDesconto(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConsultarDesconto"));
    setWindowTitle(QStringLiteral("Detalhes do Desconto"));
    auto* v = new QVBoxLayout(this);
    for (int p = 0; p < 2; ++p) {
        Parte& parte = partes[size_t(p)];
        const QString s = sufixo(p);
        auto* grupo = new QGroupBox(p == 0 ? QStringLiteral("Desconto sobre Produtos") : QStringLiteral("Desconto sobre Serviços"));
        grupo->setObjectName(p == 0 ? QStringLiteral("gbProdutos") : QStringLiteral("gbServicos"));
        auto* g = new QGridLayout(grupo);
        g->addWidget(new QLabel(QStringLiteral("Tipo")), 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Porcentagem")), 0, 2);
        g->addWidget(new QLabel(QStringLiteral("Valor")), 0, 3);
        g->addWidget(new QLabel(QStringLiteral("Motivo")), 0, 4);
        for (int d = 0; d < 2; ++d) {
            const QString n = QString::number(d + 1);
            g->addWidget(new QLabel(QStringLiteral("Desconto %1").arg(n)), d + 1, 0);
            auto* tipos = new QHBoxLayout;
            parte.porcentagem[size_t(d)] = new QRadioButton(QStringLiteral("%"));
            parte.valor[size_t(d)] = new QRadioButton(QStringLiteral("Valor"));
            parte.porcentagem[size_t(d)]->setObjectName(QStringLiteral("DBRadioGroup%1P").arg(p * 2 + d + 1));
            parte.valor[size_t(d)]->setObjectName(QStringLiteral("DBRadioGroup%1V").arg(p * 2 + d + 1));
            parte.tipos[size_t(d)] = new QButtonGroup(this);
            parte.tipos[size_t(d)]->addButton(parte.porcentagem[size_t(d)]);
            parte.tipos[size_t(d)]->addButton(parte.valor[size_t(d)]);
            tipos->addWidget(parte.porcentagem[size_t(d)]);
            tipos->addWidget(parte.valor[size_t(d)]);
            g->addLayout(tipos, d + 1, 1);
            parte.po[size_t(d)] = editDesconto(QStringLiteral("PO_DESCONTO_") + n + s, 80);
            parte.vl[size_t(d)] = editDesconto(QStringLiteral("VL_DESC") + n + s, 100);
            parte.motivo[size_t(d)] = editDesconto(QStringLiteral("DS_MOTIVO_DESC") + n + s, 220);
            parte.motivo[size_t(d)]->setMaxLength(50);
            for (QLineEdit* e : {parte.po[size_t(d)], parte.vl[size_t(d)]})
                e->setAlignment(Qt::AlignRight);
            g->addWidget(parte.po[size_t(d)], d + 1, 2);
            g->addWidget(parte.vl[size_t(d)], d + 1, 3);
            g->addWidget(parte.motivo[size_t(d)], d + 1, 4);
            for (QLineEdit* e : {parte.po[size_t(d)], parte.vl[size_t(d)], parte.motivo[size_t(d)]})
                e->installEventFilter(this);
            // A click or the arrow keys check a type.
            connect(parte.tipos[size_t(d)], &QButtonGroup::buttonToggled, this, [this, p, d](QAbstractButton*, bool marcado) {
                if (marcado && carregado_)
                    shell::runGuarded([&] { mudouTipo(p, d); });
            });
        }
        parte.bruto = mostradorDesconto(p == 0 ? QStringLiteral("mskValorBrutoProduto") : QStringLiteral("mskValorBrutoServico"));
        parte.desconto = mostradorDesconto(p == 0 ? QStringLiteral("mskDescontoProduto") : QStringLiteral("mskDescontoServico"));
        parte.liquido = mostradorDesconto(p == 0 ? QStringLiteral("mskValorLiquidoProduto") : QStringLiteral("mskValorLiquidoServico"));
        parte.porcentagemTotal =
            mostradorDesconto(p == 0 ? QStringLiteral("mskTotalPorcentagemProduto") : QStringLiteral("mskTotalPorcentagemServico"));
        // The total discount is shown only, but takes the focus while the
        // operation can be changed; leaving it shows the net again.
        parte.desconto->installEventFilter(this);
        g->addWidget(new QLabel(p == 0 ? QStringLiteral("Valor dos Produtos:") : QStringLiteral("Valor dos Serviços:")), 3, 0, 1, 2);
        g->addWidget(parte.bruto, 3, 2, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Desconto Total:")), 4, 0, 1, 2);
        g->addWidget(parte.desconto, 4, 2, 1, 2);
        auto* porcento = new QHBoxLayout;
        porcento->addWidget(parte.porcentagemTotal);
        porcento->addWidget(new QLabel(QStringLiteral("%")));
        porcento->addStretch();
        g->addLayout(porcento, 4, 4);
        g->addWidget(new QLabel(p == 0 ? QStringLiteral("Valor Líquido dos Produtos:") : QStringLiteral("Valor Líquido dos Serviços:")),
                     5, 0, 1, 2);
        g->addWidget(parte.liquido, 5, 2, 1, 2);
        v->addWidget(grupo);
    }
    bntDistribuirDesconto = new QPushButton(QStringLiteral("&Distribuir Desconto nos Produtos"));
    bntDistribuirDesconto->setObjectName(QStringLiteral("bntDistribuirDesconto"));
    bttFechar = new QPushButton(QStringLiteral("&Fechar"));
    bttFechar->setObjectName(QStringLiteral("bttFechar"));
    bttFechar->setAutoDefault(false);
    bntDistribuirDesconto->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(bntDistribuirDesconto);
    botoes->addStretch();
    botoes->addWidget(bttFechar);
    v->addLayout(botoes);
    shell::forms::aoClicar(this, bntDistribuirDesconto, [this] { bntDistribuirDescontoClick(); });
    shell::forms::aoClicar(this, bttFechar, [this] { bttFecharClick(); });
}

QString TfrmConsultarDesconto::sufixo(int parte) const { return parte == 0 ? QString() : QStringLiteral("_S"); }

void TfrmConsultarDesconto::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!carregado_) {
        carregado_ = true;
        shell::runGuarded([this] { FormShow(); });
    }
}

void TfrmConsultarDesconto::FormShow()
{
    itDistribuirProduto = false;
    const platform::db::DataSet& nf = dmProdutos->IBQ_NF_Comercio;
    const bool noRegistro = nf.active() && !nf.isEmpty() && platform::db::inteiro(nf, "ID_NF_COMERCIO") == idNfComercio;
    situacao_ = noRegistro ? platform::db::inteiro(nf, "ID_ST_NF") : 0;
    for (int p = 0; p < 2; ++p) {
        Parte& parte = partes[size_t(p)];
        const QString s = sufixo(p);
        if (noRegistro) {
            parte.colunas.tipo1 = nf.fieldByName(QStringLiteral("TP_DESC1") + s).asString().trimmed();
            parte.colunas.tipo2 = nf.fieldByName(QStringLiteral("TP_DESC2") + s).asString().trimmed();
            parte.colunas.po1 = nf.fieldByName(QStringLiteral("PO_DESCONTO_1") + s).asDecimal();
            parte.colunas.po2 = nf.fieldByName(QStringLiteral("PO_DESCONTO_2") + s).asDecimal();
            parte.colunas.vl1 = nf.fieldByName(QStringLiteral("VL_DESC1") + s).asDecimal();
            parte.colunas.vl2 = nf.fieldByName(QStringLiteral("VL_DESC2") + s).asDecimal();
            for (int d = 0; d < 2; ++d)
                parte.motivo[size_t(d)]->setText(nf.fieldByName(QStringLiteral("DS_MOTIVO_DESC%1").arg(d + 1) + s).asString());
        }
        parte.lembradas = {parte.colunas.po1, parte.colunas.po2};
        parte.vlReferencia = p == 0 ? commercial::TotalProdutosOperacao(idNfComercio)
                                    : commercial::TotalServicosOperacao(idNfComercio);
        parte.vlBruto = parte.vlReferencia;
        parte.porcentagem[0]->setChecked(parte.colunas.tipo1 == QLatin1String("P"));
        parte.valor[0]->setChecked(parte.colunas.tipo1 == QLatin1String("V"));
        parte.porcentagem[1]->setChecked(parte.colunas.tipo2 == QLatin1String("P"));
        parte.valor[1]->setChecked(parte.colunas.tipo2 == QLatin1String("V"));
        mostraResultado(p, commercial::ResumoDesconto(parte.colunas, parte.vlBruto, parte.vlReferencia));
    }
    HabilitaCampos();
    const bool editavel = gravavel();
    for (Parte& parte : partes)
        for (int d = 0; d < 2; ++d) {
            parte.porcentagem[size_t(d)]->setEnabled(editavel);
            parte.valor[size_t(d)]->setEnabled(editavel);
            parte.motivo[size_t(d)]->setReadOnly(!editavel);
            if (!editavel) {
                modoCaixaDesconto(parte.po[size_t(d)], false);
                modoCaixaDesconto(parte.vl[size_t(d)], false);
                modoCaixaDesconto(parte.motivo[size_t(d)], false);
            }
        }
    for (Parte& parte : partes)
        parte.desconto->setFocusPolicy(editavel ? Qt::StrongFocus : Qt::NoFocus);
    bntDistribuirDesconto->setEnabled(true);
    if (editavel)
        partes[0].motivo[0]->setFocus();
    else
        bttFechar->setFocus();
}

void TfrmConsultarDesconto::HabilitaCampos()
{
    for (Parte& parte : partes)
        for (int d = 0; d < 2; ++d) {
            const QString tipo = d == 0 ? parte.colunas.tipo1 : parte.colunas.tipo2;
            modoCaixaDesconto(parte.po[size_t(d)], gravavel() && tipo == QLatin1String("P"));
            modoCaixaDesconto(parte.vl[size_t(d)], gravavel() && tipo == QLatin1String("V"));
        }
}

void TfrmConsultarDesconto::mostraResultado(int p, const commercial::ResultadoDesconto& r)
{
    Parte& parte = partes[size_t(p)];
    parte.po[0]->setText(r.colunas.po1.toBrazilian(2));
    parte.po[1]->setText(r.colunas.po2.toBrazilian(2));
    parte.vl[0]->setText(textoValor(r.colunas.vl1));
    parte.vl[1]->setText(textoValor(r.colunas.vl2));
    parte.bruto->setText(textoValor(parte.vlBruto));
    parte.desconto->setText(textoValor(r.total));
    parte.liquido->setText(textoValor(r.liquido));
    parte.porcentagemTotal->setText(parte.vlReferencia > Decimal() ? r.porcentagem.toBrazilian(2) : QString());
}

void TfrmConsultarDesconto::poeColuna(const QString& coluna, const QVariant& valor)
{
    platform::db::DataSet& nf = dmProdutos->IBQ_NF_Comercio;
    if (!platform::db::editando(nf))
        nf.edit();
    platform::db::poe(nf, coluna, valor);
}

void TfrmConsultarDesconto::gravaParte(int p)
{
    if (!gravavel())
        return;
    const Parte& parte = partes[size_t(p)];
    const QString s = sufixo(p);
    poeColuna(QStringLiteral("PO_DESCONTO_1") + s, QVariant::fromValue(parte.colunas.po1));
    poeColuna(QStringLiteral("PO_DESCONTO_2") + s, QVariant::fromValue(parte.colunas.po2));
    poeColuna(QStringLiteral("VL_DESC1") + s, QVariant::fromValue(parte.colunas.vl1));
    poeColuna(QStringLiteral("VL_DESC2") + s, QVariant::fromValue(parte.colunas.vl2));
}

bool TfrmConsultarDesconto::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && qobject_cast<QLineEdit*>(watched)) {
            focusNextChild();
            return true;
        }
    }
    if (event->type() != QEvent::FocusOut || tratando_ || !carregado_)
        return QDialog::eventFilter(watched, event);
    for (int p = 0; p < 2; ++p)
        for (int d = 0; d < 2; ++d) {
            const Parte& parte = partes[size_t(p)];
            void (TfrmConsultarDesconto::*acao)(int, int) = nullptr;
            if (watched == parte.po[size_t(d)] && !parte.po[size_t(d)]->isReadOnly())
                acao = &TfrmConsultarDesconto::saiuPorcentagem;
            else if (watched == parte.vl[size_t(d)] && !parte.vl[size_t(d)]->isReadOnly())
                acao = &TfrmConsultarDesconto::saiuValor;
            else if (watched == parte.motivo[size_t(d)] && !parte.motivo[size_t(d)]->isReadOnly())
                acao = &TfrmConsultarDesconto::saiuMotivo;
            else if (d == 0 && watched == parte.desconto)
                acao = &TfrmConsultarDesconto::saiuDescontoTotal;
            if (acao) {
                tratando_ = true;
                shell::runGuarded([&] { (this->*acao)(p, d); });
                tratando_ = false;
            }
        }
    return QDialog::eventFilter(watched, event);
}

void TfrmConsultarDesconto::saiuPorcentagem(int p, int d)
{
    Parte& parte = partes[size_t(p)];
    QLineEdit* caixa = parte.po[size_t(d)];
    const Decimal atual = d == 0 ? parte.colunas.po1 : parte.colunas.po2;
    const std::optional<Decimal> lida = Decimal::parseBrazilian(caixa->text().isEmpty() ? QStringLiteral("0") : caixa->text());
    if (!lida || lida->isNegative()) {
        avisoDesconto(QStringLiteral("Informe a porcentagem do desconto em números."));
        caixa->setText(atual.toBrazilian(2));
        caixa->setFocus();
        return;
    }
    if (!commercial::PorcentagemDescontoValida(*lida)) {
        avisoDesconto(QStringLiteral("A porcentagem do desconto não deve ser maior que 100"));
        caixa->setFocus();
        return;
    }
    commercial::ColunasDesconto c = parte.colunas;
    (d == 0 ? c.po1 : c.po2) = *lida;
    if (c.po1 == parte.lembradas[0] && c.po2 == parte.lembradas[1]) {
        caixa->setText(lida->toBrazilian(2));
        return;
    }
    bool acima = false;
    const auto r = d == 0 ? commercial::CalculaDesconto1(c, parte.vlBruto, parte.vlReferencia, &acima)
                          : commercial::CalculaDesconto2(c, parte.vlBruto, parte.vlReferencia, &acima);
    if (acima) {
        // Nothing of the refused discount is kept.
        avisoDesconto(commercial::kDescontoMaiorQueDocumento());
        caixa->setText(atual.toBrazilian(2));
        caixa->setFocus();
        return;
    }
    if (!r) {
        // A part without a gross value: the percentage is kept, nothing is worked out.
        parte.colunas = c;
        parte.lembradas = {c.po1, c.po2};
        gravaParte(p);
        caixa->setText(lida->toBrazilian(2));
        return;
    }
    parte.colunas = r->colunas;
    parte.lembradas = {r->colunas.po1, r->colunas.po2};
    gravaParte(p);
    mostraResultado(p, *r);
}

void TfrmConsultarDesconto::saiuValor(int p, int d)
{
    Parte& parte = partes[size_t(p)];
    QLineEdit* caixa = parte.vl[size_t(d)];
    const Decimal atual = d == 0 ? parte.colunas.vl1 : parte.colunas.vl2;
    const std::optional<Decimal> lida = Decimal::parseBrazilian(caixa->text().isEmpty() ? QStringLiteral("0") : caixa->text());
    if (!lida || lida->isNegative()) {
        avisoDesconto(QStringLiteral("Informe o valor do desconto em números."));
        caixa->setText(textoValor(atual));
        caixa->setFocus();
        return;
    }
    const Decimal valor = lida->rounded(2);
    if (valor > parte.vlReferencia) {
        avisoDesconto(p == 0 ? QStringLiteral("O Valor do desconto não deve ser maior que o valor Bruto do Documento")
                             : QStringLiteral("o Valor do desconto não deve ser maior que o valor Bruto do Documento"));
        caixa->setText(textoValor(atual));
        caixa->setFocus();
        return;
    }
    commercial::ColunasDesconto c = parte.colunas;
    (d == 0 ? c.vl1 : c.vl2) = valor;
    if (c.vl1 == parte.colunas.vl1 && c.vl2 == parte.colunas.vl2) {
        caixa->setText(textoValor(valor));
        return;
    }
    bool acima = false;
    const auto r = d == 0 ? commercial::CalculaPorcentagem1(c, parte.vlBruto, parte.vlReferencia, &acima)
                          : commercial::CalculaPorcentagem2(c, parte.vlBruto, parte.vlReferencia, &acima);
    if (acima) {
        avisoDesconto(commercial::kDescontoMaiorQueDocumento());
        caixa->setText(textoValor(atual));
        caixa->setFocus();
        return;
    }
    if (!r) {
        caixa->setText(textoValor(atual));
        return;
    }
    parte.colunas = r->colunas;
    parte.lembradas = {r->colunas.po1, r->colunas.po2};
    gravaParte(p);
    mostraResultado(p, *r);
}

void TfrmConsultarDesconto::saiuDescontoTotal(int p, int)
{
    // The net is the gross less the total discount shown. The total the
    // percentages and the value limits refer to stays the part's total at
    // opening: the net is no base for them.
    Parte& parte = partes[size_t(p)];
    const std::optional<Decimal> total = Decimal::parseBrazilian(parte.desconto->text());
    if (total)
        parte.liquido->setText(textoValor(parte.vlBruto - *total));
}

void TfrmConsultarDesconto::saiuMotivo(int p, int d)
{
    if (!gravavel())
        return;
    const QString coluna = QStringLiteral("DS_MOTIVO_DESC%1").arg(d + 1) + sufixo(p);
    const QString texto = partes[size_t(p)].motivo[size_t(d)]->text();
    if (dmProdutos->IBQ_NF_Comercio.fieldByName(coluna).asString() != texto)
        poeColuna(coluna, texto.isEmpty() ? QVariant() : QVariant(texto));
}

void TfrmConsultarDesconto::mudouTipo(int p, int d)
{
    if (!gravavel())
        return;
    Parte& parte = partes[size_t(p)];
    const QString tipo = parte.valor[size_t(d)]->isChecked() ? QStringLiteral("V") : QStringLiteral("P");
    QString& atual = d == 0 ? parte.colunas.tipo1 : parte.colunas.tipo2;
    if (atual == tipo)
        return;
    atual = tipo;
    poeColuna(QStringLiteral("TP_DESC%1").arg(d + 1) + sufixo(p), tipo);
    HabilitaCampos();
}

void TfrmConsultarDesconto::bttFecharClick()
{
    // The box being left hands over what it holds first.
    if (QWidget* foco = focusWidget(); foco && qobject_cast<QLineEdit*>(foco)) {
        QEvent saida(QEvent::FocusOut);
        eventFilter(foco, &saida);
    }
    const Parte& produtos = partes[0];
    const Parte& servicos = partes[1];
    if (produtos.colunas.vl1 + produtos.colunas.vl2 > produtos.vlBruto) {
        avisoDesconto(QStringLiteral("O valor do desconto sobre os produtos deve ser menor ou igual ao valor do documento"));
        return;
    }
    if (servicos.colunas.vl1 + servicos.colunas.vl2 > servicos.vlBruto) {
        avisoDesconto(QStringLiteral("O valor do desconto sobre os serviços deve ser menor ou igual ao valor do documento"));
        return;
    }
    if (gravavel()) {
        poeColuna(QStringLiteral("VL_DESCONTO"), QVariant::fromValue(produtos.colunas.vl1 + produtos.colunas.vl2));
        if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
            mw->bttSalvarClick();
        if (platform::db::editando(dmProdutos->IBQ_NF_Comercio))
            return;  // the save was refused: the dialog stays with what was typed
    }
    accept();
}

void TfrmConsultarDesconto::bntDistribuirDescontoClick()
{
    commercial::DistribuiDescontoProdutos(idNfComercio);
    itDistribuirProduto = true;
    platform::db::DataSet& nf = dmProdutos->IBQ_NF_Comercio;
    if (nf.active() && !platform::db::editando(nf))
        nf.refreshRecord();
    accept();
}

namespace commercial::forms {

void installConsultarDesconto()
{
    shell::registerForm(QStringLiteral("TfrmConsultarDesconto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConsultarDesconto(parent); });
}

}  // namespace commercial::forms
