#include "banking/forms/UnDetalhesPagtoEletronico.h"

#include "banking/UnDetalhesPagtoEletronico.h"
#include "banking/forms/BankingForms.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

void pintaPagto(QWidget* w, bool travado)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, travado ? QColor(Qt::lightGray) : QColor(Qt::white));
    w->setPalette(p);
}

QLineEdit* campoPagto(QWidget* pai, const char* nome, int largura)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMinimumWidth(largura);
    e->setMaximumWidth(largura + 40);
    return e;
}

QLabel* rotuloPagto(QWidget* pai, const QString& texto, QWidget* buddy)
{
    auto* l = new QLabel(texto, pai);
    l->setBuddy(buddy);
    return l;
}

const QString& tituloSistemaPagto()
{
    static const QString t = QStringLiteral("Aviso do sistema");
    return t;
}

}  // namespace

TfrmDetalhesPagtoEletronico::TfrmDetalhesPagtoEletronico(TfrmMovimentoFinanceiro& movimento)
    : QDialog(&movimento), movimento_(movimento)
{
    setObjectName(QStringLiteral("frmDetalhesPagtoEletronico"));
    setWindowTitle(QStringLiteral("Detalhes do Pagamento Eletrônico"));
    dsPadrao = new platform::db::DataSource(this);
    dsPadrao->setObjectName(QStringLiteral("dsPadrao"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);
    auto* raiz = new QVBoxLayout(this);

    auto* gbSistema = new QGroupBox(QStringLiteral("Sistema Eletrônico de Pagamento"), this);
    auto* gs = new QGridLayout(gbSistema);
    lkEDI_TP_PAGTO = new QComboBox(gbSistema);
    lkEDI_TP_PAGTO->setObjectName(QStringLiteral("lkEDI_TP_PAGTO"));
    lkEDI_TP_PAGTO->setMinimumWidth(320);
    RxDBLookupCombo1 = new QComboBox(gbSistema);
    RxDBLookupCombo1->setObjectName(QStringLiteral("RxDBLookupCombo1"));
    RxDBLookupCombo1->setMinimumWidth(320);
    gs->addWidget(rotuloPagto(gbSistema, QStringLiteral("&Tipo de Pagamento:"), lkEDI_TP_PAGTO), 0, 0);
    gs->addWidget(lkEDI_TP_PAGTO, 0, 1);
    gs->addWidget(rotuloPagto(gbSistema, QStringLiteral("F&orma de Pagto EDI:"), RxDBLookupCombo1), 1, 0);
    gs->addWidget(RxDBLookupCombo1, 1, 1);
    raiz->addWidget(gbSistema);

    auto* gbConta = new QGroupBox(QStringLiteral("Informações da Conta Corrente do Favorecido"), this);
    auto* gc = new QHBoxLayout(gbConta);
    Edt_CD_BANCO = campoPagto(gbConta, "Edt_CD_BANCO", 50);
    Edt_CD_BANCO->setMaxLength(3);
    Edt_CD_AGENCIA = campoPagto(gbConta, "Edt_CD_AGENCIA", 70);
    Edt_CD_AGENCIA->setMaxLength(5);
    Edt_CD_CONTA = campoPagto(gbConta, "Edt_CD_CONTA", 120);
    Edt_CD_CONTA->setMaxLength(12);
    Edt_DV_CONTA = campoPagto(gbConta, "Edt_DV_CONTA", 36);
    Edt_DV_CONTA->setMaxLength(2);
    gc->addWidget(rotuloPagto(gbConta, QStringLiteral("Código &Banco:"), Edt_CD_BANCO));
    gc->addWidget(Edt_CD_BANCO);
    gc->addWidget(rotuloPagto(gbConta, QStringLiteral("Código A&gência:"), Edt_CD_AGENCIA));
    gc->addWidget(Edt_CD_AGENCIA);
    gc->addWidget(rotuloPagto(gbConta, QStringLiteral("N° &Conta:"), Edt_CD_CONTA));
    gc->addWidget(Edt_CD_CONTA);
    gc->addWidget(rotuloPagto(gbConta, QStringLiteral("-"), Edt_DV_CONTA));
    gc->addWidget(Edt_DV_CONTA);
    gc->addStretch(1);
    binder_->bind(Edt_CD_BANCO, QStringLiteral("CD_EDI_BANCO"));
    binder_->bind(Edt_CD_AGENCIA, QStringLiteral("CD_EDI_AGENCIA"));
    binder_->bind(Edt_CD_CONTA, QStringLiteral("CD_EDI_CONTA"));
    binder_->bind(Edt_DV_CONTA, QStringLiteral("DV_EDI_CONTA"));
    raiz->addWidget(gbConta);

    auto* gbGeracao = new QGroupBox(QStringLiteral("Geração de Arquivo de Pagamento Eletrônico"), this);
    auto* gg = new QHBoxLayout(gbGeracao);
    DBEdit1 = campoPagto(gbGeracao, "DBEdit1", 80);
    cbGerarArquivo = new QCheckBox(QStringLiteral("Gerar &Arquivo"), gbGeracao);
    cbGerarArquivo->setObjectName(QStringLiteral("cbGerarArquivo"));
    DBDateEdit1 = campoPagto(gbGeracao, "DBDateEdit1", 90);
    gg->addWidget(rotuloPagto(gbGeracao, QStringLiteral("Nº do Arquivo"), DBEdit1));
    gg->addWidget(DBEdit1);
    gg->addWidget(cbGerarArquivo);
    gg->addWidget(rotuloPagto(gbGeracao, QStringLiteral("Data Geração"), DBDateEdit1));
    gg->addWidget(DBDateEdit1);
    gg->addStretch(1);
    binder_->bind(DBEdit1, QStringLiteral("NO_EDI_ARQUIVO"));
    // Unticked is "not marked" (empty), never "N", which means sent.
    binder_->bind(cbGerarArquivo, QStringLiteral("ST_EDI_GERAR_ARQUIVO"), QStringLiteral("S"), QString());
    binder_->bind(DBDateEdit1, QStringLiteral("DT_EDI_REMESSA"));
    raiz->addWidget(gbGeracao);

    auto* gbRetorno = new QGroupBox(QStringLiteral("Retorno de Arquivo de Pagamento Eletrônico"), this);
    auto* gr = new QGridLayout(gbRetorno);
    DBEdit2 = campoPagto(gbRetorno, "DBEdit2", 120);
    edDataRetorno = campoPagto(gbRetorno, "edDataRetorno", 90);
    DBEdit3 = campoPagto(gbRetorno, "DBEdit3", 130);
    DBEdit4 = campoPagto(gbRetorno, "DBEdit4", 60);
    gr->addWidget(rotuloPagto(gbRetorno, QStringLiteral("Código de Retorno:"), DBEdit2), 0, 0);
    gr->addWidget(DBEdit2, 0, 1);
    gr->addWidget(rotuloPagto(gbRetorno, QStringLiteral("Data Retorno:"), edDataRetorno), 0, 2);
    gr->addWidget(edDataRetorno, 0, 3);
    gr->addWidget(rotuloPagto(gbRetorno, QStringLiteral("Nº Atribuído pelo Banco:"), DBEdit3), 1, 0);
    gr->addWidget(DBEdit3, 1, 1);
    gr->addWidget(rotuloPagto(gbRetorno, QStringLiteral("Nº do Lote:"), DBEdit4), 1, 2);
    gr->addWidget(DBEdit4, 1, 3);
    gr->setColumnStretch(4, 1);
    binder_->bind(DBEdit2, QStringLiteral("CD_EDI_RETORNO"));
    binder_->bind(edDataRetorno, QStringLiteral("DT_EDI_RETORNO"));
    binder_->bind(DBEdit3, QStringLiteral("NO_EDI_ATRIB_BANCO"));
    binder_->bind(DBEdit4, QStringLiteral("NO_EDI_LOTE"));
    raiz->addWidget(gbRetorno);
    // The generation's date and the bank's number are only shown here; the
    // file's number and the return's code, date and batch may be corrected
    // by hand.
    for (QWidget* w : {static_cast<QWidget*>(DBDateEdit1), static_cast<QWidget*>(DBEdit3)}) {
        binder_->setReadOnly(w, true);
        pintaPagto(w, true);
        w->setFocusPolicy(Qt::ClickFocus);
    }

    gbLinha = new QGroupBox(QStringLiteral("Linha digitável para bloqueto bancário"), this);
    gbLinha->setObjectName(QStringLiteral("gbLinha"));
    auto* gl = new QGridLayout(gbLinha);
    edtBloco1 = campoPagto(gbLinha, "edtBloco1", 110);
    edtBloco1->setInputMask(QStringLiteral("99999.99999;_"));
    edtBloco2 = campoPagto(gbLinha, "edtBloco2", 120);
    edtBloco2->setInputMask(QStringLiteral("99999.999999;_"));
    edtBloco3 = campoPagto(gbLinha, "edtBloco3", 120);
    edtBloco3->setInputMask(QStringLiteral("99999.999999;_"));
    edtDV = campoPagto(gbLinha, "edtDV", 30);
    edtDV->setMaxLength(1);
    edtDV->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]")), edtDV));
    edtBloco4 = campoPagto(gbLinha, "edtBloco4", 150);
    edtBloco4->setMaxLength(14);
    edtBloco4->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,14}")), edtBloco4));
    const std::pair<const char*, QLineEdit*> blocos[] = {
        {"Bloco &1", edtBloco1}, {"Bloco &2", edtBloco2}, {"Bloco &3", edtBloco3}, {"&DV", edtDV}, {"Bloco &4", edtBloco4}};
    int coluna = 0;
    for (const auto& [rotulo, e] : blocos) {
        gl->addWidget(rotuloPagto(gbLinha, QString::fromUtf8(rotulo), e), 0, coluna);
        gl->addWidget(e, 1, coluna);
        ++coluna;
    }
    gl->setColumnStretch(coluna, 1);
    raiz->addWidget(gbLinha);

    auto* barra = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    barra->addStretch(1);
    barra->addWidget(BitBtn1);
    raiz->addLayout(barra);

    setTabOrder(lkEDI_TP_PAGTO, RxDBLookupCombo1);
    setTabOrder(RxDBLookupCombo1, Edt_CD_BANCO);
    setTabOrder(Edt_CD_BANCO, Edt_CD_AGENCIA);
    setTabOrder(Edt_CD_AGENCIA, Edt_CD_CONTA);
    setTabOrder(Edt_CD_CONTA, Edt_DV_CONTA);
    setTabOrder(Edt_DV_CONTA, cbGerarArquivo);
    setTabOrder(cbGerarArquivo, edtBloco1);
    setTabOrder(edtBloco1, edtBloco2);
    setTabOrder(edtBloco2, edtBloco3);
    setTabOrder(edtBloco3, edtDV);
    setTabOrder(edtDV, edtBloco4);
    setTabOrder(edtBloco4, BitBtn1);

    dsPadrao->setDataSet(movimento.dsPadrao->dataSet());
    binder_->refresh();

    connect(lkEDI_TP_PAGTO, &QComboBox::currentIndexChanged, this, [this] {
        if (!enchendo_)
            lkEDI_TP_PAGTOChange();
    });
    connect(RxDBLookupCombo1, &QComboBox::currentIndexChanged, this, [this] {
        if (!enchendo_)
            RxDBLookupCombo1Change();
    });
    connect(edtBloco1, &QLineEdit::textEdited, this, [this] { blocoDigitado(1); });
    connect(edtBloco2, &QLineEdit::textEdited, this, [this] { blocoDigitado(2); });
    connect(edtBloco3, &QLineEdit::textEdited, this, [this] { blocoDigitado(3); });
    connect(edtDV, &QLineEdit::textEdited, this, [this] {
        if (edtDV->text().size() == 1)
            edtBloco4->setFocus();
    });
    connect(edtBloco4, &QLineEdit::textEdited, this, [this] { blocoDigitado(4); });
    connect(edtBloco4, &QLineEdit::editingFinished, this,
            [this] { edtBloco4->setText(banking::completaBloco4(edtBloco4->text().trimmed())); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

platform::db::DataSet& TfrmDetalhesPagtoEletronico::ds() const { return *dsPadrao->dataSet(); }

void TfrmDetalhesPagtoEletronico::escreve(const char* campo, const QVariant& valor)
{
    if (!platform::db::editando(ds()))
        ds().edit();
    platform::db::poe(ds(), campo, valor);
}

int TfrmDetalhesPagtoEletronico::formaEscolhida() const { return RxDBLookupCombo1->currentData().toInt(); }

void TfrmDetalhesPagtoEletronico::encheFormas(int tipo)
{
    enchendo_ = true;
    const QSignalBlocker bloqueio(RxDBLookupCombo1);
    RxDBLookupCombo1->clear();
    RxDBLookupCombo1->addItem(QStringLiteral("<NENHUMA>"), QVariant());
    for (const auto& [id, ds] : banking::formasPagtoEletronico(shared::mainConnection().IBTransaction, tipo))
        RxDBLookupCombo1->addItem(ds, id);
    const int atual = platform::db::nulo(ds(), "ID_EDI_FORMA_PAGTO") ? 0 : platform::db::inteiro(ds(), "ID_EDI_FORMA_PAGTO");
    const int i = atual == 0 ? 0 : RxDBLookupCombo1->findData(atual);
    RxDBLookupCombo1->setCurrentIndex(i < 0 ? 0 : i);
    enchendo_ = false;
}

void TfrmDetalhesPagtoEletronico::lkEDI_TP_PAGTOChange()
{
    const QVariant tipo = lkEDI_TP_PAGTO->currentData();
    escreve("ID_EDI_TP_PAGTO", tipo);
    // A form the new type does not offer is cleared with it.
    const int forma = platform::db::nulo(ds(), "ID_EDI_FORMA_PAGTO") ? 0 : platform::db::inteiro(ds(), "ID_EDI_FORMA_PAGTO");
    const std::vector<int> formas = banking::formasDoTipoPagto(tipo.toInt());
    if (forma != 0 && std::find(formas.begin(), formas.end(), forma) == formas.end())
        escreve("ID_EDI_FORMA_PAGTO", QVariant());
    encheFormas(tipo.toInt());
    RxDBLookupCombo1Change();
}

void TfrmDetalhesPagtoEletronico::RxDBLookupCombo1Change()
{
    const int forma = formaEscolhida();
    const int gravada = platform::db::nulo(ds(), "ID_EDI_FORMA_PAGTO") ? 0 : platform::db::inteiro(ds(), "ID_EDI_FORMA_PAGTO");
    if (forma != gravada)
        escreve("ID_EDI_FORMA_PAGTO", forma == 0 ? QVariant() : QVariant(forma));
    travaConta(travado_ || banking::formaSemContaFavorecido(forma));
    const bool linha = banking::formaComLinhaDigitavel(forma);
    travaLinha(travado_ || !linha);
    if (linha)
        mostraLinha();
}

void TfrmDetalhesPagtoEletronico::travaConta(bool travada)
{
    for (QLineEdit* e : {Edt_CD_BANCO, Edt_CD_AGENCIA, Edt_CD_CONTA, Edt_DV_CONTA}) {
        binder_->setReadOnly(e, travada);
        pintaPagto(e, travada);
    }
}

void TfrmDetalhesPagtoEletronico::travaLinha(bool travada)
{
    for (QLineEdit* e : {edtBloco1, edtBloco2, edtBloco3, edtDV, edtBloco4}) {
        e->setReadOnly(travada);
        e->setFocusPolicy(travada ? Qt::NoFocus : Qt::StrongFocus);
        pintaPagto(e, travada);
    }
}

void TfrmDetalhesPagtoEletronico::mostraLinha()
{
    for (QLineEdit* e : {edtBloco1, edtBloco2, edtBloco3, edtDV, edtBloco4})
        e->clear();
    const QString linha = platform::db::txt(ds(), "NO_DOC_COBRANCA").trimmed();
    if (linha.isEmpty())
        return;
    const banking::BlocosLinhaDigitavel b = banking::divideLinhaDigitavel(linha);
    edtBloco1->setText(b.bloco1);
    edtBloco2->setText(b.bloco2);
    edtBloco3->setText(b.bloco3);
    edtDV->setText(b.dv);
    edtBloco4->setText(b.bloco4);
}

void TfrmDetalhesPagtoEletronico::blocoDigitado(int bloco)
{
    QLineEdit* caixas[] = {nullptr, edtBloco1, edtBloco2, edtBloco3, edtBloco4};
    QWidget* proxima[] = {nullptr, edtBloco2, edtBloco3, edtDV, nullptr};
    QLineEdit* e = caixas[bloco];
    const QString digitos = banking::digitosBloco(e->text());
    if (bloco < 4) {
        if (digitos.size() < (bloco == 1 ? 10 : 11))
            return;
        if (banking::blocoLinhaValido(bloco, digitos)) {
            proxima[bloco]->setFocus();
            return;
        }
        platform::ui::messageBox(QStringLiteral("Bloco %1 incorreto, Digite novamente").arg(bloco), platform::ui::Icon::Error);
        e->clear();
        e->setFocus();
        e->setCursorPosition(0);
        return;
    }
    banking::BlocosLinhaDigitavel b{banking::digitosBloco(edtBloco1->text()), banking::digitosBloco(edtBloco2->text()),
                                    banking::digitosBloco(edtBloco3->text()), edtDV->text().trimmed(), digitos};
    if (digitos.size() < 14 || banking::bloco4LinhaValido(b))
        return;
    platform::ui::messageBox(QStringLiteral("Bloco 4 ou DV incorreto, Digite novamente"), platform::ui::Icon::Error);
    edtBloco4->clear();
    edtDV->clear();
    edtDV->setFocus();
}

void TfrmDetalhesPagtoEletronico::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    enchendo_ = true;
    {
        const QSignalBlocker bloqueio(lkEDI_TP_PAGTO);
        lkEDI_TP_PAGTO->clear();
        lkEDI_TP_PAGTO->addItem(QStringLiteral("<NENHUM>"), QVariant());
        for (const auto& [id, descricao] : banking::tiposPagtoEletronico(shared::mainConnection().IBTransaction))
            lkEDI_TP_PAGTO->addItem(descricao, id);
        const int tipo = platform::db::nulo(ds(), "ID_EDI_TP_PAGTO") ? 0 : platform::db::inteiro(ds(), "ID_EDI_TP_PAGTO");
        const int i = tipo == 0 ? 0 : lkEDI_TP_PAGTO->findData(tipo);
        lkEDI_TP_PAGTO->setCurrentIndex(i < 0 ? 0 : i);
    }
    enchendo_ = false;
    encheFormas(lkEDI_TP_PAGTO->currentData().toInt());

    // A payable already sent, or a movement that cannot be edited, is shown
    // only; the mark "S" is set once here and never taken back here.
    const QString marca = platform::db::txt(ds(), "ST_EDI_GERAR_ARQUIVO").trimmed();
    travado_ = marca == QLatin1String("N") || movimento_.binder()->isReadOnly(movimento_.LkEmpresa);
    lkEDI_TP_PAGTO->setEnabled(!travado_);
    RxDBLookupCombo1->setEnabled(!travado_);
    const bool marcaLivre = !travado_ && marca.isEmpty();
    binder_->setReadOnly(cbGerarArquivo, !marcaLivre);
    const int forma = formaEscolhida();
    travaConta(travado_ || banking::formaSemContaFavorecido(forma));
    const bool linha = banking::formaComLinhaDigitavel(forma);
    travaLinha(travado_ || !linha);
    if (linha)
        mostraLinha();
    lkEDI_TP_PAGTO->setFocus();
}

bool TfrmDetalhesPagtoEletronico::corrigirLinha(const QString& titulo)
{
    if (platform::ui::messageBox(QStringLiteral("A linha digitável para bloqueto bancário está incorreta.\n"
                                                "Deseja corrigir esta informação?"),
                                 platform::ui::Icon::Information, platform::ui::Yes | platform::ui::No, titulo) !=
        platform::ui::Yes)
        return false;
    edtBloco1->setFocus();
    edtBloco1->setCursorPosition(0);
    return true;
}

void TfrmDetalhesPagtoEletronico::done(int result)
{
    try {
        binder_->commitAll();
        const int forma = formaEscolhida();
        if (forma != 0 && !travado_ && banking::formaComLinhaDigitavel(forma)) {
            edtBloco4->setText(banking::completaBloco4(edtBloco4->text().trimmed()));
            const banking::BlocosLinhaDigitavel b{banking::digitosBloco(edtBloco1->text()),
                                                  banking::digitosBloco(edtBloco2->text()),
                                                  banking::digitosBloco(edtBloco3->text()), edtDV->text().trimmed(),
                                                  edtBloco4->text().trimmed()};
            bool guarda = true;
            if (!banking::linhaDigitavelCompleta(b)) {
                if (corrigirLinha(tituloSistemaPagto()))
                    return;
                guarda = false;
            } else if (!banking::blocoLinhaValido(1, b.bloco1) || !banking::blocoLinhaValido(2, b.bloco2) ||
                       !banking::blocoLinhaValido(3, b.bloco3) || !banking::bloco4LinhaValido(b)) {
                if (corrigirLinha(platform::ui::defaultTitle()))
                    return;
                guarda = false;
            }
            if (guarda && banking::juntaLinhaDigitavel(b) != platform::db::txt(ds(), "NO_DOC_COBRANCA").trimmed())
                escreve("NO_DOC_COBRANCA", banking::juntaLinhaDigitavel(b));
        }
        if (platform::db::editando(ds()))
            movimento_.salvaRegistro();
    } catch (const platform::SilentAbort&) {
        return;  // the refusal was told; the dialog stays open
    }
    QDialog::done(result);
}

namespace banking::forms {

void installDetalhesPagtoEletronico()
{
    TfrmMovimentoFinanceiro::DetalhesPagtoEletronico() = [](TfrmMovimentoFinanceiro& movimento) {
        TfrmDetalhesPagtoEletronico dialogo(movimento);
        platform::ui::execDialog(dialogo);
    };
}

}  // namespace banking::forms
