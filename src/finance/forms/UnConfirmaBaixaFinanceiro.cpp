#include "finance/forms/UnConfirmaBaixaFinanceiro.h"
#include "shared/UnDatas.h"

#include "data/UnDmFinanceiro.h"
#include "finance/UnAnexosDocumento.h"
#include "finance/UnBaixaFinanceiro.h"
#include "finance/UnCadastrosContaMotivo.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/core/Abort.h"
#include "platform/db/Campos.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shared/UnComandos.h"
#include "shared/UnNumeros.h"
#include "shell/forms/Application.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using platform::Decimal;
using platform::db::DataSet;

namespace {

platform::db::Transaction& transacaoConfirmaBaixa() { return shared::mainConnection().IBTransaction; }

void encheListaConfirmaBaixa(QComboBox* combo, const QString& nome, const QString& vazio)
{
    const bool antes = combo->blockSignals(true);
    combo->clear();
    combo->addItem(vazio, QVariant());
    for (const finance::ItemEscolha& i : finance::itensLista(transacaoConfirmaBaixa(), nome))
        combo->addItem(i.texto, i.chave);
    combo->blockSignals(antes);
}

}  // namespace

TfrmConfirmaBaixaFinanceiro::TfrmConfirmaBaixaFinanceiro(TfrmMovimentoFinanceiro& movimento)
    : QDialog(&movimento), movimento_(movimento)
{
    setObjectName(QStringLiteral("frmConfirmaBaixaFinanceiro"));
    setWindowTitle(QStringLiteral("Pagamento / Recebimento"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    binder_ = new platform::ui::FieldBinder(movimento.dsPadrao, this);
    DataSet& ds = *movimento.dsPadrao->dataSet();
    const int lado = platform::db::inteiro(ds, "ID_TP_MOV_FINANC");
    // Every payable side, the advance payment (7) too.
    const bool pagar = lado == 1 || lado == 3 || lado == 5 || lado == 7;

    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(pagar ? QStringLiteral("Conta a Pagar") : QStringLiteral("Conta a Receber"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    raiz->addWidget(titulo);
    auto* g = new QGridLayout;
    raiz->addLayout(g);
    int linha = 0;
    auto editor = [&](const char* campo, const QString& rotulo, const char* nome) {
        auto* ed = new QLineEdit(this);
        ed->setObjectName(QLatin1String(nome));
        ed->setMinimumWidth(140);
        auto* lbl = new QLabel(rotulo, this);
        lbl->setBuddy(ed);
        binder_->bind(ed, QLatin1String(campo));
        g->addWidget(lbl, linha, 0);
        g->addWidget(ed, linha, 1);
        ed->installEventFilter(this);
        return ed;
    };
    auto colar = [&](int n) {
        auto* b = new QPushButton(QStringLiteral("Colar Valor (%1)").arg(n), this);
        b->setObjectName(QStringLiteral("btnColar%1").arg(n));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, n] { shell::runGuarded([&] { cola(n); }); });
        g->addWidget(b, linha++, 2);
        return b;
    };
    DBEdit4 = editor("VL_DOCUMENTO", QStringLiteral("Valor Principal"), "DBEdit4");
    QPushButton* colar1 = colar(1);
    DBEdit11 = editor("VL_MULTA", QStringLiteral("Multa"), "DBEdit11");
    colar(2);
    DBEdit1 = editor("VL_JUROS", QStringLiteral("Juros de Mora"), "DBEdit1");
    colar(3);
    DBEdit2 = editor("VL_BAIXA", pagar ? QStringLiteral("Valor Pago") : QStringLiteral("Valor Recebido"), "DBEdit2");
    colar(4);

    RxDBLookupCombo4 = new QComboBox(this);
    RxDBLookupCombo4->setObjectName(QStringLiteral("RxDBLookupCombo4"));
    RxDBLookupCombo4->setMinimumContentsLength(24);
    encheListaConfirmaBaixa(RxDBLookupCombo4, QStringLiteral("formasPagto"), QString());
    binder_->bind(RxDBLookupCombo4, QStringLiteral("ID_TP_PAGTO"));
    auto* lblForma = new QLabel(QStringLiteral("Forma de Pagto"), this);
    lblForma->setBuddy(RxDBLookupCombo4);
    g->addWidget(lblForma, linha, 0);
    g->addWidget(RxDBLookupCombo4, linha++, 1, 1, 2);

    lkTipoCobranca = new QComboBox(this);
    lkTipoCobranca->setObjectName(QStringLiteral("lkTipoCobranca"));
    lkTipoCobranca->setMinimumContentsLength(24);
    encheListaConfirmaBaixa(lkTipoCobranca, QStringLiteral("contas"), QStringLiteral("<NENHUMA>"));
    binder_->bind(lkTipoCobranca, QStringLiteral("ID_CONTA"));
    auto* lblConta = new QLabel(pagar ? QStringLiteral("Conta Débito") : QStringLiteral("Conta Crédito"), this);
    lblConta->setBuddy(lkTipoCobranca);
    g->addWidget(lblConta, linha, 0);
    g->addWidget(lkTipoCobranca, linha++, 1, 1, 2);

    DBDateEdit1 = editor("DT_VENCTO", QStringLiteral("Data do Vencimento"), "DBDateEdit1");
    lblMensagemVencto = new QLabel(this);
    lblMensagemVencto->setObjectName(QStringLiteral("lblMensagemVencto"));
    g->addWidget(lblMensagemVencto, linha++, 2);

    dtDiaBaixa = new QLineEdit(this);
    dtDiaBaixa->setObjectName(QStringLiteral("dtDiaBaixa"));
    dtDiaBaixa->setInputMask(QStringLiteral("99/99/9999;_"));
    dtDiaBaixa->setMinimumWidth(140);
    auto* lblData = new QLabel(pagar ? QStringLiteral("Data do Pagamento") : QStringLiteral("Data do Recebimento"), this);
    lblData->setBuddy(dtDiaBaixa);
    g->addWidget(lblData, linha, 0);
    g->addWidget(dtDiaBaixa, linha++, 1);

    auto* lblVar = new QLabel(QStringLiteral("Variação de Valor (PO)"), this);
    lblVariacaoValor = new QLabel(this);
    lblVariacaoValor->setObjectName(QStringLiteral("lblVariacaoValor"));
    g->addWidget(lblVar, linha, 0);
    g->addWidget(lblVariacaoValor, linha++, 1, 1, 2);

    // The document to pay or receive (slot 2) and the payment voucher (slot
    // 3) of the attachments of tab 2. A captured link or an unlink saves the
    // row as on tab 2, so "Sair" keeps it as a settlement would.
    auto* gAnexos = new QGridLayout;
    raiz->addLayout(gAnexos);
    const struct {
        int slot;
        const char* rotulo;
        const char* capturar;
        const char* mostrar;
        const char* desvincular;
        const char* nome;
    } anexosBaixa[] = {
        {2, pagar ? "Doc. p/ Pagto" : "Doc. p/ Recebto", "Capturar Documento", "Mostrar Documento", "Desvincular documento a Pagar / Receber",
         "Documento"},
        {3, pagar ? "Comprovante Pagto" : "Comprovante Recebto", "Capturar Comprovante", "Mostrar Comprovante",
         "Desvincular Comprovante de Pagto", "Comprovante"},
    };
    int linhaAnexo = 0;
    for (const auto& a : anexosBaixa) {
        auto* rotulo = new QLabel(QString::fromUtf8(a.rotulo), this);
        rotulo->setObjectName(QStringLiteral("lblAnexo%1").arg(a.slot));
        gAnexos->addWidget(rotulo, linhaAnexo, 0);
        const QString textos[3] = {QString::fromUtf8(a.capturar), QString::fromUtf8(a.mostrar), QStringLiteral("X")};
        const QString nomes[3] = {QStringLiteral("btnCapturar"), QStringLiteral("btnMostrar"), QStringLiteral("btnDesvincular")};
        const QChar acoes[3] = {u'C', u'O', u'D'};
        for (int k = 0; k < 3; ++k) {
            auto* b = new QPushButton(textos[k], this);
            b->setObjectName(nomes[k] + QLatin1String(a.nome));
            b->setAutoDefault(false);
            if (k == 2) {
                b->setToolTip(QString::fromUtf8(a.desvincular));
                b->setMaximumWidth(32);
            }
            botoesAnexo_[std::size_t(a.slot - 2)][std::size_t(k)] = b;
            gAnexos->addWidget(b, linhaAnexo, k + 1);
            const QChar acao = acoes[k];
            const int slot = a.slot;
            connect(b, &QPushButton::clicked, this, [this, acao, slot] {
                shell::runGuarded([&] {
                    binder_->commitAll();
                    movimento_.pc_GestaoEletronicaDoc(acao, slot);
                    binder_->refresh();
                    HabilitaBotoesAnexos();
                });
            });
        }
        ++linhaAnexo;
    }
    auto* anexos = new QHBoxLayout;
    auto* instrucoes = new QPushButton(QStringLiteral("Instruções p/ Pagto"), this);
    instrucoes->setObjectName(QStringLiteral("btnInstrucoesPagto"));
    instrucoes->setFocusPolicy(Qt::NoFocus);
    connect(instrucoes, &QPushButton::clicked, instrucoes, [&ds] {
        shell::runGuarded([&ds] { AbreInstrucoesPagtoPessoa(platform::db::inteiro(ds, "ID_PESSOA")); });
    });
    anexos->addWidget(instrucoes);
    raiz->addLayout(anexos);

    auto* botoes = new QHBoxLayout;
    btnHoje = new QPushButton(QStringLiteral("&Hoje"), this);
    btnOntem = new QPushButton(QStringLiteral("&Ontem"), this);
    btnNoVencimento = new QPushButton(QStringLiteral("No &Vencimento"), this);
    btnConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    int i = 0;
    for (QPushButton* b : {btnHoje, btnOntem, btnNoVencimento, btnConfirmar, btnSair}) {
        static const char* const nomes[] = {"btnHoje", "btnOntem", "btnNoVencimento", "btnConfirmar", "btnSair"};
        b->setObjectName(QLatin1String(nomes[i++]));
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    connect(btnHoje, &QPushButton::clicked, this, [this] { confirmaNaData(shared::hoje()); });
    connect(btnOntem, &QPushButton::clicked, this, [this] { confirmaNaData(shared::hoje().addDays(-1)); });
    connect(btnNoVencimento, &QPushButton::clicked, this, [this] {
        confirmaNaData(movimento_.dsPadrao->dataSet()->fieldByName(QStringLiteral("DT_VENCTO")).asDate());
    });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { btnConfirmarClick(); });
    // "Sair" posts and settles nothing, but what was typed stays in the
    // document's edit, for the movements screen's Salvar or Cancelar.
    connect(btnSair, &QPushButton::clicked, this, [this] {
        shell::runGuarded([&] { binder_->commitAll(); });
        reject();
    });

    // Show.
    valorBaixaAnterior_ = platform::db::valor(ds, "VL_BAIXA");
    if (movimento.Label_Dias) {
        lblMensagemVencto->setText(movimento.Label_Dias->text());
        lblMensagemVencto->setStyleSheet(movimento.Label_Dias->styleSheet());
    }
    // A principal that came from an operation or a CT-e stays as it came.
    const bool travado = platform::db::inteiro(ds, "ID_NF_COMERCIO") != 0 || platform::db::inteiro(ds, "ID_CTE") != 0;
    binder_->setReadOnly(DBEdit4, travado);
    DBEdit4->setFocusPolicy(travado ? Qt::NoFocus : Qt::StrongFocus);
    colar1->setEnabled(!travado);
    binder_->refresh();
    MostraVariacaoValor();
    HabilitaBotoesAnexos();
    btnHoje->setFocus();
}

void TfrmConfirmaBaixaFinanceiro::HabilitaBotoesAnexos()
{
    const DataSet& ds = *movimento_.dsPadrao->dataSet();
    const QChar acoes[3] = {u'C', u'O', u'D'};
    for (int slot = 2; slot <= 3; ++slot) {
        const bool guardado = !platform::db::txt(ds, finance::ColunaAnexo(slot).toLatin1().constData()).trimmed().isEmpty();
        for (int k = 0; k < 3; ++k)
            if (QPushButton* b = botoesAnexo_[std::size_t(slot - 2)][std::size_t(k)])
                b->setEnabled((k == 0 ? !guardado : guardado) && movimento_.anexoConcedido(acoes[k], slot));
    }
}

void TfrmConfirmaBaixaFinanceiro::recalcula()
{
    DataSet& ds = *movimento_.dsPadrao->dataSet();
    binder_->commitAll();
    movimento_.CalcularValorBaixa(ds);
    binder_->refresh();
}

void TfrmConfirmaBaixaFinanceiro::MostraVariacaoValor()
{
    DataSet& ds = *movimento_.dsPadrao->dataSet();
    lblVariacaoValor->setText(finance::textoVariacaoValor(finance::CalculaVariacaoValor(
        transacaoConfirmaBaixa(), platform::db::inteiro(ds, "ID_FINANCEIRO"), platform::db::valor(ds, "VL_DOCUMENTO"))));
}

bool TfrmConfirmaBaixaFinanceiro::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == DBEdit2) {
        valorBaixaAnterior_ = platform::db::valor(*movimento_.dsPadrao->dataSet(), "VL_BAIXA");
    } else if (event->type() == QEvent::FocusOut) {
        shell::runGuarded([&] {
            if (watched == DBEdit4) {
                recalcula();
                MostraVariacaoValor();
            } else if (watched == DBEdit11 || watched == DBEdit1) {
                recalcula();
            } else if (watched == DBEdit2) {
                binder_->commitAll();
                if (finance::CalcularValorDescontoAcrescimoBaixa(*movimento_.dsPadrao->dataSet(), valorBaixaAnterior_))
                    valorBaixaAnterior_ = platform::db::valor(*movimento_.dsPadrao->dataSet(), "VL_BAIXA");
                binder_->refresh();
            }
        });
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmConfirmaBaixaFinanceiro::cola(int qual)
{
    const Decimal v = ExtraiValorTexto(QApplication::clipboard()->text());
    if (v.isZero())
        return;
    DataSet& ds = *movimento_.dsPadrao->dataSet();
    binder_->commitAll();
    if (!platform::db::editando(ds))
        ds.edit();
    static const char* const campos[] = {"VL_DOCUMENTO", "VL_MULTA", "VL_JUROS", "VL_BAIXA"};
    if (qual == 4)
        valorBaixaAnterior_ = platform::db::valor(ds, "VL_BAIXA");
    platform::db::poe(ds, campos[qual - 1], QVariant::fromValue(v));
    if (qual == 4)
        finance::CalcularValorDescontoAcrescimoBaixa(ds, valorBaixaAnterior_);
    else
        movimento_.CalcularValorBaixa(ds);
    binder_->refresh();
    if (qual == 1)
        MostraVariacaoValor();
}

void TfrmConfirmaBaixaFinanceiro::confirmaNaData(const QDate& data)
{
    dtDiaBaixa->setText(data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    btnConfirmarClick();
}

void TfrmConfirmaBaixaFinanceiro::btnConfirmarClick()
{
    shell::runGuarded([&] {
        binder_->commitAll();
        DataSet& ds = *movimento_.dsPadrao->dataSet();
        const QDate data = QDate::fromString(dtDiaBaixa->text(), QStringLiteral("dd/MM/yyyy"));
        // A date begun and not finished is no date: it is refused by name,
        // and the dialog stays open with everything typed.
        if (!data.isValid() && dtDiaBaixa->text().contains(QRegularExpression(QStringLiteral("[0-9]")))) {
            QString rotulo;
            for (const QLabel* l : findChildren<QLabel*>())
                if (l->buddy() == dtDiaBaixa)
                    rotulo = l->text();
            dtDiaBaixa->setFocus();
            platform::ui::refuse(QStringLiteral("Data inválida em \"%1\": %2").arg(rotulo, dtDiaBaixa->text()));
        }
        // What was typed is saved first: a refusal below (no account) keeps
        // it, and "Sair" then loses nothing.
        if (platform::db::editando(ds))
            movimento_.salvaRegistro();
        if (platform::db::inteiro(ds, "ID_CONTA") <= 0)
            lkTipoCobranca->setFocus();
        finance::VerificaContaInformada(ds);
        if (data.isValid())
            finance::ConfirmaBaixa(*dmFinanceiro, data);
        accept();
    });
}
