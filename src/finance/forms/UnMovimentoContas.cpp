#include "finance/forms/UnMovimentoContas.h"
#include "shared/UnDatas.h"

#include "finance/forms/UnImpressaoCheque.h"

#include "data/UnDmFinanceiro.h"
#include "finance/UnMovimentoContas.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnDireitos.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include "shared/UnWeb.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

using platform::Decimal;
using platform::db::DataSet;

namespace {

platform::db::Transaction& transacaoMovContas() { return shared::mainConnection().IBTransaction; }

bool concedidoMovContas(const QWidget* w) { return shell::TagComponente(w) == 1; }

QLineEdit* dataMovContas(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMinimumWidth(110);
    return e;
}

QDate leDataMovContas(const QLineEdit* e) { return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy")); }

QPushButton* botaoMovContas(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// Only the letters a to z become capitals; other characters pass unchanged.
QString maiusculasMovContas(const QString& t)
{
    QString r = t;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

void encheContasMovContas(QComboBox* combo, const QString& primeiro, const finance::ItensEscolha& contas)
{
    const QVariant atual = combo->currentData();
    const bool antes = combo->blockSignals(true);
    combo->clear();
    combo->addItem(primeiro, 0);
    for (const finance::ItemEscolha& i : contas)
        combo->addItem(i.texto, i.chave);
    const int i = combo->findData(atual);
    combo->setCurrentIndex(i < 0 ? 0 : i);
    combo->blockSignals(antes);
}

}  // namespace

TfrmMovimentoContas::TfrmMovimentoContas(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmMovimentoContas"), QStringLiteral("Movimentos de Conta Corrente"))
{
    if (dmFinanceiro) {
        NomeDataSet = &dmFinanceiro->IBQ_MOV_CONTA;
        NomeDataSet->close();
        NomeDataSet->setSql(finance::sqlMovimentosConta());
    }
    QWidget* p = pagina(QStringLiteral("1.Movimento"), "TabSheet1");
    LK_Conta = lista(p, "ID_CONTA", QStringLiteral("Conta Corrente:"), QStringLiteral("contas"));
    campo(p, "DT_MOVIMENTO", QStringLiteral("Data do Movimento:"));
    QLineEdit* extrato = campo(p, "DT_EXTRATO", QStringLiteral("Data do Extrato:"));
    Q_UNUSED(extrato);
    LK_MotivoMovimento = lista(p, "ID_MOTIVO_CONTA", QStringLiteral("Motivo do Movimento:"), QStringLiteral("motivosConta"));
    campo(p, "NO_DOCUMENTO", QStringLiteral("Nº do Documento:"), true);
    campo(p, "VL_MOVIMENTO", QStringLiteral("Valor do Movimento:"));
    campo(p, "DS_HISTORICO", QStringLiteral("Histórico:"));
    LK_Favorecido = lista(p, "ID_FAVORECIDO", QStringLiteral("Favorecido:"), QStringLiteral("pessoas"));
    LK_Favorecido->setItemText(0, QStringLiteral("<Nenhum>"));
    {
        auto* datas = new QWidget(p);
        auto* h = new QHBoxLayout(datas);
        h->setContentsMargins(0, 0, 0, 0);
        auto* igual = botaoMovContas(datas, QStringLiteral("= Movimento"), "Btn_DataIgual");
        igual->setToolTip(QStringLiteral("Preenche a Data do Extrato igual a Data do Movimento."));
        auto* ontem = botaoMovContas(datas, QStringLiteral("Ontem"), "Btn_HojeMenosUm");
        ontem->setToolTip(QStringLiteral("Preenche a Data do Extrato com a Data de Ontem"));
        auto* limpa = botaoMovContas(datas, QStringLiteral("Limpar"), "Btn_CancelaData");
        limpa->setToolTip(QStringLiteral("Limpa a Data de Extrato."));
        for (QPushButton* b : {igual, ontem, limpa}) {
            b->setFocusPolicy(Qt::NoFocus);
            h->addWidget(b);
        }
        h->addStretch(1);
        linha(p, datas, 1, 3);
        connect(igual, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { dataExtrato(0); }); });
        connect(ontem, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { dataExtrato(1); }); });
        connect(limpa, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { dataExtrato(2); }); });
    }
    {
        // The registers behind the account, motive and payee.
        auto* registros = new QWidget(p);
        auto* h = new QHBoxLayout(registros);
        h->setContentsMargins(0, 0, 0, 0);
        struct Botao {
            const char* texto;
            const char* nome;
            const char* classe;
            const char* campo;  // consult: the record's key
            const char* dica;
        };
        for (const Botao& b : {Botao{"Incluir Conta", "BitBtn3", "TfrmCadastroContasCorrentes", nullptr, "Incluir uma nova Conta Corrente"},
                               Botao{"Consultar Conta", "BitBtn4", "TfrmCadastroContasCorrentes", "ID_CONTA", "Consultar a Conta Corrente"},
                               Botao{"Incluir Motivo", "BitBtn5", "TfrmMotivoMovimentoConta", nullptr, "Incluir um novo Motivo de Movimento"},
                               Botao{"Consultar Motivo", "BitBtn6", "TfrmMotivoMovimentoConta", "ID_MOTIVO_CONTA",
                                     "Consultar o Motivo de Movimento"},
                               Botao{"Incluir Favorecido", "Btn_IncluirPessoa", "TfrmCadastroPessoas", nullptr,
                                     "Incluir um novo Pagador/Favorecido"},
                               Botao{"Consultar Favorecido", "Btn_ConsultarPessoa", "TfrmCadastroPessoas", "ID_FAVORECIDO",
                                     "Consultar o Pagador/Favorecido"}}) {
            auto* botao = botaoMovContas(registros, QString::fromUtf8(b.texto), b.nome);
            botao->setToolTip(QString::fromUtf8(b.dica));
            botao->setFocusPolicy(Qt::NoFocus);
            h->addWidget(botao);
            const QString classe = QLatin1String(b.classe);
            const char* campo = b.campo;
            connect(botao, &QPushButton::clicked, this, [this, classe, campo] {
                shell::runGuarded([&] {
                    if (!campo) {
                        abreTela(classe);
                        return;
                    }
                    const int id = NomeDataSet && NomeDataSet->active() ? platform::db::inteiro(*NomeDataSet, campo) : 0;
                    if (id <= 0) {
                        if (QLatin1String(campo) == QLatin1String("ID_FAVORECIDO"))
                            platform::ui::refuse(QStringLiteral("Selecione o Pagador / Favorecido que deseja consultar!"));
                        return;
                    }
                    const QString chave = QLatin1String(campo) == QLatin1String("ID_FAVORECIDO") ? QStringLiteral("id_pessoa, ")
                                                                                                  : QString::fromLatin1(campo).toLower() + QLatin1Char(',');
                    abreTela(classe, chave + QString::number(id));
                });
            });
        }
        h->addStretch(1);
        linha(p, registros, 0, 4);
    }
    memo(p, "TX_OBSERVACAO", QStringLiteral("Informações Complementares"));
    {
        auto* estado = new QWidget(p);
        auto* h = new QHBoxLayout(estado);
        h->setContentsMargins(0, 0, 0, 0);
        lblTipoMovimento = new QLabel(estado);
        lblTipoMovimento->setObjectName(QStringLiteral("lblTipoMovimento"));
        lblTipoMovimento->setMinimumWidth(110);
        lblVinculo = new QLabel(estado);
        lblVinculo->setObjectName(QStringLiteral("lblVinculo"));
        lblVinculo->setMinimumWidth(90);
        bitGerar1 = botaoMovContas(estado, QStringLiteral("Gerar"), "bitGerar1");
        connect(bitGerar1, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { bitGerar1Click(); }); });
        bitConsultarCC = botaoMovContas(estado, QStringLiteral("Consultar"), "bitConsultarCC");
        connect(bitConsultarCC, &QPushButton::clicked, this, [this] {
            if (NomeDataSet && NomeDataSet->active() && !NomeDataSet->isEmpty())
                abreTela(QStringLiteral("TfrmMovimentoFinanceiro"),
                         QStringLiteral("id_mov_conta,") + QString::number(platform::db::inteiro(*NomeDataSet, "ID_MOV_CONTA")));
        });
        btnImprimirCheque = botaoMovContas(estado, QStringLiteral("Imprimir Cheque"), "btnImprimirCheque");
        btnVersoCheque = botaoMovContas(estado, QStringLiteral("Imprimir Verso do Cheque"), "btnVersoCheque");
        btnCopiaCheque = botaoMovContas(estado, QStringLiteral("Imprimir Cópia de Cheque"), "btnCopiaCheque");
        connect(btnImprimirCheque, &QPushButton::clicked, this,
                [this] { shell::runGuarded([&] { imprimeCheque(finance::PecaCheque::Frente); }); });
        connect(btnVersoCheque, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { imprimeCheque(finance::PecaCheque::Verso); }); });
        connect(btnCopiaCheque, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { imprimeCheque(finance::PecaCheque::Copia); }); });
        btnGerarCheque = botaoMovContas(estado, QStringLiteral("Gerar Cheque Pré-Datados"), "btnGerarCheque");
        auto* preDatado = btnGerarCheque;
        connect(btnGerarCheque, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnGerarChequeClick(); }); });
        h->addWidget(new QLabel(QStringLiteral("Tipo de Movimento:"), estado));
        h->addWidget(lblTipoMovimento);
        h->addWidget(lblVinculo);
        for (QPushButton* b : {bitGerar1, bitConsultarCC})
            h->addWidget(b);
        h->addStretch(1);
        linha(p, estado, 0, 4);
        // The cheque's buttons on a row of their own, wide enough for their captions.
        auto* cheques = new QWidget(p);
        auto* hc = new QHBoxLayout(cheques);
        hc->setContentsMargins(0, 0, 0, 0);
        for (QPushButton* b : {btnImprimirCheque, btnVersoCheque, btnCopiaCheque, preDatado}) {
            b->setParent(cheques);
            hc->addWidget(b);
        }
        hc->addStretch(1);
        linha(p, cheques, 0, 4);
    }

    // Quick search and balances, under the record.
    auto* ficha = paginas->parentWidget();
    auto* paineis = new QHBoxLayout;
    static_cast<QVBoxLayout*>(ficha->layout())->addLayout(paineis);

    auto* busca = new QGroupBox(QStringLiteral("BUSCA RÁPIDA"), ficha);
    auto* gb = new QGridLayout(busca);
    LK_ContaPesquisa = new QComboBox(busca);
    LK_ContaPesquisa->setObjectName(QStringLiteral("LK_ContaPesquisa"));
    LK_ContaPesquisa->setMinimumContentsLength(18);
    edMovimentoPesquisa = dataMovContas(busca, "edMovimentoPesquisa");
    ckPosteriores = new QCheckBox(QStringLiteral("e Posteriores"), busca);
    ckPosteriores->setObjectName(QStringLiteral("ckPosteriores"));
    edExtratoPesquisa = dataMovContas(busca, "edExtratoPesquisa");
    ckSemData = new QCheckBox(QStringLiteral("Sem Data"), busca);
    ckSemData->setObjectName(QStringLiteral("ckSemData"));
    edDocumentoPesquisa = new QLineEdit(busca);
    edDocumentoPesquisa->setObjectName(QStringLiteral("edDocumentoPesquisa"));
    edDocumentoPesquisa->setMaxLength(10);
    edValorPesquisa = new QLineEdit(QStringLiteral("0"), busca);
    edValorPesquisa->setObjectName(QStringLiteral("edValorPesquisa"));
    auto rotuloBusca = [&](const QString& t, QWidget* w, int l, int c) {
        auto* lbl = new QLabel(t, busca);
        lbl->setBuddy(w);
        gb->addWidget(lbl, l, c);
        gb->addWidget(w, l, c + 1);
    };
    rotuloBusca(QStringLiteral("Conta:"), LK_ContaPesquisa, 0, 0);
    rotuloBusca(QStringLiteral("Movimento:"), edMovimentoPesquisa, 1, 0);
    gb->addWidget(ckPosteriores, 1, 2);
    rotuloBusca(QStringLiteral("Extrato:"), edExtratoPesquisa, 2, 0);
    gb->addWidget(ckSemData, 2, 2);
    // Each searched date cleared by its own button.
    for (auto [data, nome, dica, linha] : {std::tuple{edMovimentoPesquisa, "Btn_CancelaDataMovimentoPesquisa", "Limpa a Data do Movimento.", 1},
                                           {edExtratoPesquisa, "Btn_CancelaDataExtratoPesquisa", "Limpa a Data do Extrato.", 2}}) {
        auto* limpa = botaoMovContas(busca, QStringLiteral("Limpar"), nome);
        limpa->setToolTip(QString::fromUtf8(dica));
        limpa->setFocusPolicy(Qt::NoFocus);
        gb->addWidget(limpa, linha, 3);
        connect(limpa, &QPushButton::clicked, data, [data] { data->clear(); });
    }
    rotuloBusca(QStringLiteral("Nº Doc.:"), edDocumentoPesquisa, 3, 0);
    rotuloBusca(QStringLiteral("Valor:"), edValorPesquisa, 4, 0);
    Btn_Consulta = botaoMovContas(busca, QStringLiteral("Pesquisar"), "Btn_Consulta");
    auto* nova = botaoMovContas(busca, QStringLiteral("Nova Pesquisa"), "BitBtn7");
    auto* mesma1 = botaoMovContas(busca, QStringLiteral("Mesma Conta (1)"), "BitBtn1");
    gb->addWidget(Btn_Consulta, 5, 1);
    gb->addWidget(nova, 5, 2);
    gb->addWidget(mesma1, 0, 2);
    paineis->addWidget(busca, 1);
    connect(Btn_Consulta, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { Btn_ConsultaClick(); }); });
    connect(nova, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { BitBtn7Click(); }); });
    connect(mesma1, &QPushButton::clicked, this, [this] {
        shell::runGuarded([&] {
            salvaRegistro();
            if (NomeDataSet && NomeDataSet->active() && platform::db::inteiro(*NomeDataSet, "ID_CONTA") > 0) {
                LK_ContaPesquisa->setCurrentIndex(std::max(0, LK_ContaPesquisa->findData(platform::db::inteiro(*NomeDataSet, "ID_CONTA"))));
                Btn_ConsultaClick();
            }
        });
    });

    auto* saldo = new QGroupBox(QStringLiteral("CONSULTA SALDO"), ficha);
    auto* gs = new QGridLayout(saldo);
    LK_AtualizaContaCorrente = new QComboBox(saldo);
    LK_AtualizaContaCorrente->setObjectName(QStringLiteral("LK_AtualizaContaCorrente"));
    LK_AtualizaContaCorrente->setMinimumContentsLength(18);
    DTedt_DT_Referencia = dataMovContas(saldo, "DTedt_DT_Referencia");
    auto* atualizar = botaoMovContas(saldo, QStringLiteral("Atualizar"), "Btn_Atualizar");
    auto* mesma2 = botaoMovContas(saldo, QStringLiteral("Mesma Conta (2)"), "BitBtn2");
    auto* lblC = new QLabel(QStringLiteral("Conta:"), saldo);
    lblC->setBuddy(LK_AtualizaContaCorrente);
    auto* lblR = new QLabel(QStringLiteral("Referência:"), saldo);
    lblR->setBuddy(DTedt_DT_Referencia);
    gs->addWidget(lblC, 0, 0);
    gs->addWidget(LK_AtualizaContaCorrente, 0, 1, 1, 2);
    gs->addWidget(mesma2, 0, 3);
    gs->addWidget(lblR, 1, 0);
    gs->addWidget(DTedt_DT_Referencia, 1, 1);
    gs->addWidget(atualizar, 1, 2);
    edAgencia = new QLineEdit(saldo);
    edAgencia->setObjectName(QStringLiteral("edAgencia"));
    edConta = new QLineEdit(saldo);
    edConta->setObjectName(QStringLiteral("edConta"));
    btnInternetBanking = botaoMovContas(saldo, QStringLiteral("Internet Banking"), "btnInternetBanking");
    for (QLineEdit* e : {edAgencia, edConta}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    auto* lblAg = new QLabel(QStringLiteral("Ag:"), saldo);
    lblAg->setBuddy(edAgencia);
    auto* lblCc = new QLabel(QStringLiteral("C/C:"), saldo);
    lblCc->setBuddy(edConta);
    gs->addWidget(lblAg, 2, 0);
    gs->addWidget(edAgencia, 2, 1);
    gs->addWidget(lblCc, 2, 2);
    gs->addWidget(edConta, 2, 3);
    gs->addWidget(btnInternetBanking, 1, 3);
    gs->addWidget(new QLabel(QStringLiteral("No Dia / Sem Mov."), saldo), 3, 3);
    int l = 4;
    for (auto [titulo, ed, rot, dia, nome, dica] :
         {std::tuple{"Saldo Atual", &edSaldoAtual, &lblSaldoAtual, &lblDiaAtual, "Atual",
                     "Saldo considerando apenas os movimentos até a Data de Referência"},
          {"Saldo Futuro", &edSaldoFuturo, &lblSaldoFuturo, &lblDiaFuturo, "Futuro",
           "Saldo considerando todos os movimentos inclusive com data futura"},
          {"Saldo Extrato", &edSaldoExtrato, &lblSaldoExtrato, &lblDiaExtrato, "Extrato",
           "Saldo considerando apenas os movimentos com Data do Extrato preenchida e até a Data de Referência"}}) {
        *ed = new QLineEdit(QStringLiteral("0,00"), saldo);
        (*ed)->setToolTip(QString::fromUtf8(dica));
        (*ed)->setObjectName(QStringLiteral("edSaldo") + QLatin1String(nome));
        (*ed)->setReadOnly(true);
        (*ed)->setFocusPolicy(Qt::NoFocus);
        (*ed)->setAlignment(Qt::AlignRight);
        *rot = new QLabel(saldo);
        (*rot)->setObjectName(QStringLiteral("lblSaldo") + QLatin1String(nome));
        (*rot)->setMinimumWidth(60);
        *dia = new QLabel(saldo);
        (*dia)->setObjectName(QStringLiteral("lblDia") + QLatin1String(nome));
        (*dia)->setMinimumWidth(130);
        auto* lbl = new QLabel(QString::fromUtf8(titulo), saldo);
        lbl->setBuddy(*ed);
        gs->addWidget(lbl, l, 0);
        gs->addWidget(*ed, l, 1);
        gs->addWidget(*rot, l, 2);
        gs->addWidget(*dia, l, 3);
        ++l;
    }
    paineis->addWidget(saldo, 1);
    connect(atualizar, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { Btn_AtualizarClick(); }); });
    connect(LK_AtualizaContaCorrente, &QComboBox::currentIndexChanged, this, [this] { shell::runGuarded([&] { Btn_AtualizarClick(); }); });
    connect(DTedt_DT_Referencia, &QLineEdit::textEdited, this, [this] { zeraSaldos(); });
    connect(DTedt_DT_Referencia, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([&] { Btn_AtualizarClick(); }); });
    connect(mesma2, &QPushButton::clicked, this, [this] {
        shell::runGuarded([&] {
            salvaRegistro();
            if (NomeDataSet && NomeDataSet->active() && platform::db::inteiro(*NomeDataSet, "ID_CONTA") > 0)
                LK_AtualizaContaCorrente->setCurrentIndex(
                    std::max(0, LK_AtualizaContaCorrente->findData(platform::db::inteiro(*NomeDataSet, "ID_CONTA"))));
            Btn_AtualizarClick();
        });
    });
    connect(btnInternetBanking, &QPushButton::clicked, this, [this] {
        if (!internetBanking_.isEmpty())
            shared::openDesktopUrl(QUrl(internetBanking_));
    });

    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        if (!NomeDataSet || !NomeDataSet->active())
            return;
        if (coluna >= 0 && coluna < int(NomeDataSet->columns().size())
            && NomeDataSet->columns()[size_t(coluna)].name.compare(QLatin1String("ID_MOTIVO_CONTA"), Qt::CaseInsensitive) == 0) {
            shell::runGuarded([&] { motivoMudou(); });
            return;
        }
        shell::runGuarded([&] { HabilitaBotoes(); });
    });
    resize(1060, 680);
}

void TfrmMovimentoContas::FormShow()
{
    // Each list read once: the accounts of the record, the search and the
    // balance update alike.
    const std::map<QString, finance::ItensEscolha> lidas = encheListas();
    listasDaAbertura_ = true;
    LK_Favorecido->setItemText(0, QStringLiteral("<Nenhum>"));
    const auto contas = lidas.find(QStringLiteral("contas"));
    const finance::ItensEscolha itensContas =
        contas != lidas.end() ? contas->second : finance::itensLista(transacaoMovContas(), QStringLiteral("contas"));
    encheContasMovContas(LK_ContaPesquisa, QStringLiteral("<TODAS>"), itensContas);
    {
        const bool antes = LK_AtualizaContaCorrente->blockSignals(true);
        encheContasMovContas(LK_AtualizaContaCorrente, QStringLiteral("<TODAS>"), itensContas);
        LK_AtualizaContaCorrente->blockSignals(antes);
    }
    TfrmCadastroFinanceiro::FormShow();
    if (!PermissaoAcesso)
        return;
    zeraSaldos();
    DTedt_DT_Referencia->setText(shared::hoje().toString(QStringLiteral("dd/MM/yyyy")));
    HabilitaBotoes();
}

void TfrmMovimentoContas::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    const bool recemLidas = std::exchange(listasDaAbertura_, false);
    if (NomeDataSet && NomeDataSet->active() && !platform::db::editando(*NomeDataSet) && !recemLidas) {
        const std::map<QString, finance::ItensEscolha> lidas = encheListas();
        LK_Favorecido->setItemText(0, QStringLiteral("<Nenhum>"));
        // The search and the balance update offer the accounts registered
        // meanwhile too, keeping the one chosen; the accounts read once.
        const auto lidasContas = lidas.find(QStringLiteral("contas"));
        const finance::ItensEscolha contas = lidasContas != lidas.end()
                                                 ? lidasContas->second
                                                 : finance::itensLista(transacaoMovContas(), QStringLiteral("contas"));
        for (QComboBox* c : {LK_ContaPesquisa, LK_AtualizaContaCorrente})
            reencheMantendoEscolha(c, [&] { encheContasMovContas(c, QStringLiteral("<TODAS>"), contas); });
    }
    HabilitaBotoes();
}

void TfrmMovimentoContas::recebeEscolhaPainel(const shell::EscolhaPainel& escolha)
{
    shell::forms::escolheNaLista(LK_Favorecido, escolha.pessoa);
}

void TfrmMovimentoContas::HabilitaBotoes()
{
    DataSet* d = NomeDataSet;
    const bool comRegistro = d && d->active() && (!d->isEmpty() || platform::db::editando(*d));
    const finance::MotivoConta motivo = comRegistro && platform::db::inteiro(*d, "ID_MOTIVO_CONTA") > 0
                                            ? finance::motivoConta(transacaoMovContas(), platform::db::inteiro(*d, "ID_MOTIVO_CONTA"))
                                            : finance::MotivoConta{};
    auto* rotulo = rotuloDe(LK_Favorecido);
    // The payee's buttons and the cheque prints need a motive with a kind.
    QList<QPushButton*> doTipo{btnImprimirCheque, btnVersoCheque, btnCopiaCheque};
    for (const char* nome : {"Btn_IncluirPessoa", "Btn_ConsultarPessoa"})
        if (auto* b = findChild<QPushButton*>(QLatin1String(nome)))
            doTipo << b;
    if (comRegistro && motivo.temTipo) {
        lblTipoMovimento->show();
        if (motivo.tipo == 1) {
            lblTipoMovimento->setText(QStringLiteral("Débito"));
            lblTipoMovimento->setStyleSheet(QStringLiteral("color: red;"));
        } else if (motivo.tipo == 2) {
            lblTipoMovimento->setText(QStringLiteral("Crédito"));
            lblTipoMovimento->setStyleSheet(QStringLiteral("color: green;"));
        } else {
            lblTipoMovimento->setText(QStringLiteral("Sem Movimento"));
            lblTipoMovimento->setStyleSheet(QStringLiteral("color: blue;"));
        }
        if (rotulo)
            rotulo->setText(motivo.tipo == 2 ? QStringLiteral("Pagador:") : QStringLiteral("Favorecido:"));
        btnGerarCheque->setEnabled(concedidoMovContas(btnGerarCheque));
        for (QPushButton* b : doTipo)
            b->setEnabled(concedidoMovContas(b));
    } else {
        lblTipoMovimento->hide();
        for (QPushButton* b : doTipo)
            b->setEnabled(false);
    }
    // The account's and the motive's consult buttons need one chosen.
    for (const auto& [nome, coluna] : {std::pair{"BitBtn4", "ID_CONTA"}, std::pair{"BitBtn6", "ID_MOTIVO_CONTA"}})
        if (auto* b = findChild<QPushButton*>(QLatin1String(nome)))
            b->setEnabled(comRegistro && platform::db::inteiro(*d, coluna) > 0 && concedidoMovContas(b));
    const int id = comRegistro ? platform::db::inteiro(*d, "ID_MOV_CONTA") : 0;
    if (id <= 0) {
        lblVinculo->clear();
        bitGerar1->setEnabled(false);
        bitConsultarCC->setEnabled(false);
        return;
    }
    const bool gerado = finance::documentosDoMovimento(transacaoMovContas(), id) > 0;
    lblVinculo->setText(gerado ? QStringLiteral("Gerado") : QStringLiteral("Não Gerado"));
    bitConsultarCC->setVisible(gerado && concedidoMovContas(bitConsultarCC));
    bitConsultarCC->setEnabled(gerado && concedidoMovContas(bitConsultarCC));
    bitGerar1->setVisible(!gerado);
    bitGerar1->setEnabled(!gerado && concedidoMovContas(bitGerar1));
}

void TfrmMovimentoContas::motivoMudou()
{
    DataSet& d = *NomeDataSet;
    if (platform::db::editando(d) && platform::db::inteiro(d, "ID_MOTIVO_CONTA") > 0) {
        const finance::MotivoConta m = finance::motivoConta(transacaoMovContas(), platform::db::inteiro(d, "ID_MOTIVO_CONTA"));
        if (platform::db::txt(d, "DS_HISTORICO").trimmed().isEmpty() && !m.historico.trimmed().isEmpty())
            platform::db::poe(d, "DS_HISTORICO", m.historico);
        platform::db::poe(d, "ID_TP_MOV_CONTA", m.tipo);
        binder->refresh();
    }
    HabilitaBotoes();
}

void TfrmMovimentoContas::dataExtrato(int qual)
{
    DataSet* d = NomeDataSet;
    if (!d || !d->active() || (d->isEmpty() && !platform::db::editando(*d)))
        return;
    binder->commitAll();
    if (qual == 0 && platform::db::nulo(*d, "DT_MOVIMENTO"))
        return;
    if (!platform::db::editando(*d))
        d->edit();
    platform::db::poe(*d, "DT_EXTRATO",
                      qual == 0   ? d->fieldByName(QStringLiteral("DT_MOVIMENTO")).value()
                      : qual == 1 ? QVariant(shared::hoje().addDays(-1))
                                  : QVariant());
    binder->refresh();
}

void TfrmMovimentoContas::Btn_ConsultaClick()
{
    salvaRegistro();
    finance::BuscaRapidaConta b;
    b.conta = LK_ContaPesquisa->currentData().toInt();
    b.movimento = leDataMovContas(edMovimentoPesquisa);
    b.ePosteriores = ckPosteriores->isChecked();
    b.extrato = leDataMovContas(edExtratoPesquisa);
    b.semData = ckSemData->isChecked();
    b.documento = edDocumentoPesquisa->text();
    b.valor = edValorPesquisa->text();
    const finance::ConsultaMovConta c = finance::sqlBuscaRapidaConta(b);
    DataSet& d = *NomeDataSet;
    d.close();
    d.setSql(c.sql);
    for (const auto& [nome, valor] : c.params)
        d.setParam(nome, valor);
    d.open();
    // "Todos (F7)" lists every movement again, and the toolbar counts the
    // movements found.
    auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (mw)
        mw->mywhere = QStringLiteral("BUSCARAPIDA");
    LK_Conta->setFocus();
    HabilitaBotoes();
    if (mw)
        mw->TotalRegistros();
}

void TfrmMovimentoContas::BitBtn7Click()
{
    LK_ContaPesquisa->setCurrentIndex(0);
    edMovimentoPesquisa->clear();
    edExtratoPesquisa->clear();
    edDocumentoPesquisa->clear();
    ckSemData->setChecked(false);
    ckPosteriores->setChecked(false);
    edValorPesquisa->setText(QStringLiteral("0"));
    LK_ContaPesquisa->setFocus();
}

void TfrmMovimentoContas::zeraSaldos()
{
    for (QLineEdit* e : {edSaldoAtual, edSaldoFuturo, edSaldoExtrato})
        e->setText(QStringLiteral("0,00"));
}

void TfrmMovimentoContas::Btn_AtualizarClick()
{
    salvaRegistro();
    const int conta = LK_AtualizaContaCorrente->currentData().toInt();
    if (conta <= 0) {
        btnInternetBanking->setEnabled(false);
        internetBanking_.clear();
        edAgencia->clear();
        edConta->clear();
    } else {
        const finance::DadosConta c = finance::dadosConta(transacaoMovContas(), conta);
        edAgencia->setText(c.dvAgencia.isEmpty() ? c.agencia : c.agencia + QLatin1Char('-') + c.dvAgencia);
        edConta->setText(c.dvConta.isEmpty() ? c.conta : c.conta + QLatin1Char('-') + c.dvConta);
        internetBanking_ = finance::internetBankingConta(transacaoMovContas(), conta);
        btnInternetBanking->setEnabled(!internetBanking_.isEmpty() && concedidoMovContas(btnInternetBanking));
    }
    QDate referencia = leDataMovContas(DTedt_DT_Referencia);
    if (!referencia.isValid())
        referencia = shared::hoje();
    const finance::SaldosConta s = finance::saldosConta(transacaoMovContas(), conta, referencia);
    auto mostra = [&](QLineEdit* ed, QLabel* rotulo, QLabel* dia, Decimal v, const QDate& data) {
        ed->setText(v.toBrazilian(2, true));
        const bool devedor = v < Decimal();
        rotulo->setText(finance::rotuloSaldo(v));
        const QString cor = devedor ? QStringLiteral("color: red;") : QStringLiteral("color: green;");
        rotulo->setStyleSheet(cor);
        ed->setStyleSheet(cor);
        dia->setText(data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ")
                                          + QString::number(data.daysTo(referencia))
                                    : QStringLiteral("  /  /    "));
    };
    mostra(edSaldoAtual, lblSaldoAtual, lblDiaAtual, s.atual, s.ultimoMovimento);
    mostra(edSaldoFuturo, lblSaldoFuturo, lblDiaFuturo, s.futuro, s.ultimoMovimentoFuturo);
    mostra(edSaldoExtrato, lblSaldoExtrato, lblDiaExtrato, s.extrato, s.ultimoExtrato);
}

void TfrmMovimentoContas::salvaRegistro()
{
    if (!NomeDataSet || !NomeDataSet->active())
        return;
    binder->commitAll();
    if (platform::db::editando(*NomeDataSet) || NomeDataSet->updatesPending())
        finance::SalvaMovConta(*dmFinanceiro);
    HabilitaBotoes();
}

void TfrmMovimentoContas::excluiRegistro()
{
    finance::ExcluiMovConta(*dmFinanceiro);
    HabilitaBotoes();
}

bool TfrmMovimentoContas::FormClose()
{
    if (!TfrmCadastroFinanceiro::FormClose())
        return false;
    if (!bChamadaTelaFinanceiro)
        return true;
    bChamadaTelaFinanceiro = false;
    // The financial document that called shows the movement's changes.
    if (auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal()))
        for (QWidget* w : mw->listaFormularios())
            if (auto* financeiro = qobject_cast<TfrmMovimentoFinanceiro*>(w))
                shell::runGuarded([&] { financeiro->AtualizaDocumento(); });
    return true;
}

void TfrmMovimentoContas::AtualizaMovimento()
{
    DataSet* d = NomeDataSet;
    if (d && d->active() && !d->isEmpty() && !platform::db::editando(*d)) {
        d->refresh();
        binder->refresh();
    }
    HabilitaBotoes();
}

void TfrmMovimentoContas::LocalizaMovimento(int idMovConta)
{
    DataSet* d = NomeDataSet;
    if (!d || idMovConta <= 0)
        return;
    salvaRegistro();
    d->close();
    const finance::ConsultaMovConta c = finance::sqlMovimentoConta(idMovConta);
    d->setSql(c.sql);
    for (const auto& [nome, valor] : c.params)
        d->setParam(nome, valor);
    d->open();
    binder->refresh();
    HabilitaBotoes();
    if (auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal()))
        mw->TotalRegistros();
}

void TfrmMovimentoContas::bitGerar1Click()
{
    salvaRegistro();
    DataSet* d = NomeDataSet;
    if (!d || !d->active() || d->isEmpty())
        return;
    if (platform::db::nulo(*d, "DT_MOVIMENTO")) {
        if (auto* data = findChild<QLineEdit*>(QStringLiteral("DT_MOVIMENTO")))
            data->setFocus();
        platform::ui::refuse(QStringLiteral("Informe a Data do Movimento."));
    }
    const int tipo = platform::db::inteiro(*d, "ID_TP_MOV_CONTA");
    TfrmGerarMovimentoFinanceiro dialogo(tipo > 0 ? tipo : 0, this);
    const QDate movimento = d->fieldByName(QStringLiteral("DT_MOVIMENTO")).asDate();
    dialogo.edEmissao->setText(movimento.toString(QStringLiteral("dd/MM/yyyy")));
    dialogo.edDocCobranca->setText(platform::db::txt(*d, "NO_DOCUMENTO").trimmed());
    platform::ui::execDialog(dialogo);
    if (!dialogo.bResultado)
        return;

    // The movement as it is now: the document form's defaults cannot move it.
    const int idMovConta = platform::db::inteiro(*d, "ID_MOV_CONTA");
    const int conta = platform::db::inteiro(*d, "ID_CONTA");
    const QVariant favorecido = d->fieldByName(QStringLiteral("ID_FAVORECIDO")).value();
    const QVariant valor = d->fieldByName(QStringLiteral("VL_MOVIMENTO")).value();
    const QVariant extrato = d->fieldByName(QStringLiteral("DT_EXTRATO")).value();
    const QString historico = platform::db::txt(*d, "DS_HISTORICO");
    const int titular = finance::titularConta(transacaoMovContas(), conta);

    auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!mw || !dmFinanceiro || !mw->AbreTelaRegistrada(QStringLiteral("TfrmMovimentoFinanceiro")))
        return;
    QApplication::processEvents();
    DataSet& f = dmFinanceiro->IBQ_Financeiro;
    if (!f.active())
        return;
    if (f.state() != platform::db::DataSetState::Insert) {
        mw->bttIncluirClick();
        if (f.state() != platform::db::DataSetState::Insert)
            return;
    }
    using platform::db::poe;
    poe(f, "ID_PESSOA", favorecido.toInt() > 0 ? favorecido : QVariant());
    poe(f, "ID_TP_MOV_FINANC", tipo);
    poe(f, "DS_HISTORICO", historico);
    poe(f, "ID_TP_PAGTO", 0);
    if (titular > 0)
        poe(f, "ID_EMPRESA", titular);
    poe(f, "DT_VENCTO", movimento);
    poe(f, "DT_BAIXA", movimento);
    poe(f, "VL_DOCUMENTO", valor);
    poe(f, "DT_EXTRATO", extrato);
    poe(f, "ID_MOV_CONTA", idMovConta);
    poe(f, "DT_EMISSAO", dialogo.emissao().isValid() ? QVariant(dialogo.emissao()) : QVariant(movimento));
    poe(f, "NO_DOCUMENTO", dialogo.edDocumento->text());
    poe(f, "ID_CONTA", conta);
    poe(f, "NO_DOC_COBRANCA", dialogo.edDocCobranca->text());
    if (dialogo.motivo() > 0)
        poe(f, "ID_MOTIVO_FINANC", dialogo.motivo());
}

// The three cheque prints of the current movement: the checks, the pending
// changes saved, the sheet dialog for face and back, then the preview.
void TfrmMovimentoContas::imprimeCheque(finance::PecaCheque peca)
{
    DataSet* d = NomeDataSet;
    if (!d || !d->active() || d->isEmpty())
        return;
    binder->commitAll();
    finance::MovimentoCheque m;
    m.numero = platform::db::txt(*d, "NO_DOCUMENTO").trimmed();
    m.valor = d->fieldByName(QStringLiteral("VL_MOVIMENTO")).asDecimal();
    m.data = d->fieldByName(QStringLiteral("DT_MOVIMENTO")).asDate();
    m.historico = platform::db::txt(*d, "DS_HISTORICO");
    m.observacao = platform::db::txt(*d, "TX_OBSERVACAO");
    m.conta = platform::db::inteiro(*d, "ID_CONTA");
    m.favorecido = platform::db::inteiro(*d, "ID_FAVORECIDO");
    const finance::ContaCheque conta = finance::contaCheque(transacaoMovContas(), m.conta);
    if (const QString recusa = finance::RecusaImpressaoCheque(peca, m, conta); !recusa.isEmpty()) {
        if (m.numero.isEmpty())
            if (auto* numero = findChild<QLineEdit*>(QStringLiteral("NO_DOCUMENTO")))
                numero->setFocus();
        platform::ui::messageBox(recusa, platform::ui::Icon::Information, platform::ui::Ok, QStringLiteral("Aviso do Sistema"));
        return;
    }
    salvaRegistro();
    const QString favorecido = finance::nomePessoaCheque(transacaoMovContas(), m.favorecido);
    TfrmRelatorioPadrao* relatorio = nullptr;
    if (peca == finance::PecaCheque::Copia) {
        relatorio = new TfrmRelCopiaCheque(m, conta, favorecido);
    } else {
        TfrmParImpressaoCheque dialogo(peca, m.numero, conta, this);
        dialogo.sNmCidade = conta.cidadeTitular;
        if (platform::ui::execDialog(dialogo) != QDialog::Accepted)
            return;
        if (peca == finance::PecaCheque::Frente)
            relatorio = new TfrmRelImpressaoCheque(finance::MontaFrenteCheque(m, conta, favorecido), conta);
        else
            relatorio = new TfrmRelImpressaoVersoCheque(m, conta);
    }
    relatorio->Preview();
}

void TfrmMovimentoContas::btnGerarChequeClick()
{
    salvaRegistro();
    DataSet* d = NomeDataSet;
    if (!d || !d->active() || d->isEmpty())
        return;
    const finance::ChequeDaConta c = finance::chequeDaConta(transacaoMovContas(), platform::db::inteiro(*d, "ID_CONTA"));
    const QString documento = platform::db::txt(*d, "NO_DOCUMENTO").trimmed();
    const QVariant valor = d->fieldByName(QStringLiteral("VL_MOVIMENTO")).value();
    const QVariant movimento = d->fieldByName(QStringLiteral("DT_MOVIMENTO")).value();
    const int favorecido = platform::db::inteiro(*d, "ID_FAVORECIDO");
    const QString observacao = platform::db::txt(*d, "TX_OBSERVACAO");

    auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!mw || !dmFinanceiro || !mw->AbreTelaRegistrada(QStringLiteral("TfrmCadastroCheque")))
        return;
    DataSet& q = dmFinanceiro->IBQ_CadastroCheque;
    if (!q.active())
        return;
    if (q.state() != platform::db::DataSetState::Insert) {
        if (platform::db::editando(q))
            q.cancel();
        q.insert();
    }
    using platform::db::poe;
    const auto textoOuNulo = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    const int banco = c.banco.toInt();
    poe(q, "CD_BANCO", banco > 0 ? QVariant(banco) : QVariant());
    poe(q, "CD_AGENCIA", textoOuNulo(c.agencia));
    poe(q, "CD_CONTA", textoOuNulo(c.conta));
    // The cheque number is a number: a document that is not one is left for the user.
    bool numero = false;
    const qlonglong nr = documento.toLongLong(&numero);
    if (numero && nr > 0)
        poe(q, "NR_CHEQUE", nr);
    poe(q, "VL_CHEQUE", valor);
    poe(q, "DT_EMISSAO", shared::hoje());
    poe(q, "DT_VENCIMENTO", movimento);
    poe(q, "NM_EMITENTE", textoOuNulo(c.emitente));
    poe(q, "NO_CNPJ_CPF", textoOuNulo(c.cnpjCpf));
    if (c.titular > 0)
        poe(q, "ID_EMPRESA", c.titular);
    if (favorecido > 0)
        poe(q, "ID_PESSOA_ENTREGUE", favorecido);
    poe(q, "DT_ENTREGA", shared::hoje());
    poe(q, "DS_OBSERVACAO", textoOuNulo(observacao));
}

// --- Gerar Movimento Financeiro ----------------------------------------------------------

TfrmGerarMovimentoFinanceiro::TfrmGerarMovimentoFinanceiro(int tipoMovimento, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGerarMovimentoFinanceiro"));
    setWindowTitle(QStringLiteral("Gerar Movimento Financeiro"));
    auto* g = new QGridLayout(this);
    const auto maiusculas = [](QLineEdit* e) {
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const int pos = e->cursorPosition();
            e->setText(maiusculasMovContas(t));
            e->setCursorPosition(pos);
        });
    };
    edDocumento = new QLineEdit(this);
    edDocumento->setObjectName(QStringLiteral("edDocumento"));
    edDocumento->setMaxLength(10);
    maiusculas(edDocumento);
    edEmissao = dataMovContas(this, "edEmissao");
    edDocCobranca = new QLineEdit(this);
    edDocCobranca->setObjectName(QStringLiteral("edDocCobranca"));
    edDocCobranca->setMaxLength(20);
    edDocCobranca->setMinimumWidth(200);
    maiusculas(edDocCobranca);
    LK_Motivo = new QComboBox(this);
    LK_Motivo->setObjectName(QStringLiteral("LK_Motivo"));
    LK_Motivo->setMinimumContentsLength(28);
    LK_Motivo->addItem(QString(), 0);
    const auto motivos = tipoMovimento > 0 ? finance::motivosFinanceirosDoTipo(transacaoMovContas(), tipoMovimento)
                                           : std::vector<std::pair<int, QString>>{};
    for (const auto& [id, nome] : motivos)
        LK_Motivo->addItem(nome, id);
    if (tipoMovimento <= 0)
        for (const finance::ItemEscolha& i : finance::itensLista(transacaoMovContas(), QStringLiteral("motivos")))
            LK_Motivo->addItem(i.texto, i.chave);
    int linha = 0;
    for (const auto& [texto, w] : {std::pair<const char*, QWidget*>{"Documento Financeiro", edDocumento},
                                   {"Data de Emissão", edEmissao},
                                   {"Documento de cobrança", edDocCobranca},
                                   {"Motivo Movimento", LK_Motivo}}) {
        auto* lbl = new QLabel(QString::fromUtf8(texto), this);
        lbl->setBuddy(w);
        g->addWidget(lbl, linha, 0);
        g->addWidget(w, linha, 1, 1, 2);
        ++linha;
    }
    btnGerar = botaoMovContas(this, QStringLiteral("Gerar Movimento Financeiro"), "btnGerar");
    btnGerar->setDefault(true);
    btnSair = botaoMovContas(this, QStringLiteral("Sair"), "btnSair");
    g->addWidget(btnGerar, linha, 1);
    g->addWidget(btnSair, linha, 2);
    connect(btnGerar, &QPushButton::clicked, this, [this] {
        bResultado = true;
        accept();
    });
    connect(btnSair, &QPushButton::clicked, this, [this] {
        bResultado = false;
        reject();
    });
}

QDate TfrmGerarMovimentoFinanceiro::emissao() const { return leDataMovContas(edEmissao); }

int TfrmGerarMovimentoFinanceiro::motivo() const { return LK_Motivo->currentData().toInt(); }

// --- Gerar Movimento em Conta Corrente ---------------------------------------------------

TfrmGerarMovimentoContaCorrente::TfrmGerarMovimentoContaCorrente(int tipoMovimento, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGerarMovimentoContaCorrente"));
    setWindowTitle(QStringLiteral("Gerar Movimento em Conta Corrente"));
    auto* g = new QGridLayout(this);
    LK_Conta = new QComboBox(this);
    LK_Conta->setObjectName(QStringLiteral("LK_Conta"));
    LK_Conta->setMinimumContentsLength(24);
    encheContasMovContas(LK_Conta, QStringLiteral("<NENHUMA>"), finance::itensLista(transacaoMovContas(), QStringLiteral("contas")));
    LK_Motivo = new QComboBox(this);
    LK_Motivo->setObjectName(QStringLiteral("LK_Motivo"));
    LK_Motivo->setMinimumContentsLength(24);
    LK_Motivo->addItem(QString(), 0);
    for (const finance::ItemEscolha& i :
         finance::itensLista(transacaoMovContas(), tipoMovimento == 1 ? QStringLiteral("motivosContaDebito") : QStringLiteral("motivosContaCredito")))
        LK_Motivo->addItem(i.texto, i.chave);
    edDataExtrato = dataMovContas(this, "edDataExtrato");
    edDocumento = new QLineEdit(this);
    edDocumento->setObjectName(QStringLiteral("edDocumento"));
    edDocumento->setMaxLength(10);
    connect(edDocumento, &QLineEdit::textEdited, edDocumento, [this](const QString& t) {
        const int pos = edDocumento->cursorPosition();
        edDocumento->setText(t.toUpper());
        edDocumento->setCursorPosition(pos);
    });
    lblConta = new QLabel(QStringLiteral("Conta Crédito / Débito"), this);
    lblConta->setBuddy(LK_Conta);
    auto* lblMotivo = new QLabel(QStringLiteral("Motivo do Movimento"), this);
    lblMotivo->setBuddy(LK_Motivo);
    auto* lblData = new QLabel(QStringLiteral("Data de Extrato"), this);
    lblData->setBuddy(edDataExtrato);
    auto* lblDoc = new QLabel(QStringLiteral("Nº do Documento"), this);
    lblDoc->setBuddy(edDocumento);
    g->addWidget(lblConta, 0, 0);
    g->addWidget(LK_Conta, 0, 1, 1, 3);
    g->addWidget(lblMotivo, 1, 0);
    g->addWidget(LK_Motivo, 1, 1, 1, 3);
    g->addWidget(lblData, 2, 0);
    g->addWidget(edDataExtrato, 2, 1);
    auto* igual = botaoMovContas(this, QStringLiteral("= Baixa"), "btnDataBaixa");
    igual->setToolTip(QStringLiteral("Preenche a Data do Extrato igual a Data da Baixa Financeiro."));
    auto* ontem = botaoMovContas(this, QStringLiteral("Ontem"), "btnOntem");
    ontem->setToolTip(QStringLiteral("Preenche a Data do Extrato com a Data de Ontem"));
    auto* limpa = botaoMovContas(this, QStringLiteral("Limpar"), "btnLimpa");
    limpa->setToolTip(QStringLiteral("Limpa a Data de Extrato."));
    auto* h = new QHBoxLayout;
    for (QPushButton* b : {igual, ontem, limpa}) {
        b->setFocusPolicy(Qt::NoFocus);
        h->addWidget(b);
    }
    g->addLayout(h, 2, 2, 1, 2);
    g->addWidget(lblDoc, 3, 0);
    g->addWidget(edDocumento, 3, 1);
    BtnGerarCopias = botaoMovContas(this, QStringLiteral("Gerar Movimento em Conta Corrente"), "BtnGerarCopias");
    btnFechar = botaoMovContas(this, QStringLiteral("Sair"), "btnFechar");
    g->addWidget(BtnGerarCopias, 4, 1, 1, 2);
    g->addWidget(btnFechar, 4, 3);
    auto poeData = [this](const QDate& d) { edDataExtrato->setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString()); };
    connect(igual, &QPushButton::clicked, this, [this, poeData] { poeData(DataBaixaFinanceiro); });
    connect(ontem, &QPushButton::clicked, this, [poeData] { poeData(shared::hoje().addDays(-1)); });
    connect(limpa, &QPushButton::clicked, this, [poeData] { poeData(QDate()); });
    connect(BtnGerarCopias, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { BtnGerarCopiasClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, [this] {
        bResultado = false;
        reject();
    });
}

void TfrmGerarMovimentoContaCorrente::BtnGerarCopiasClick()
{
    if (LK_Conta->currentData().toInt() <= 0) {
        LK_Conta->setFocus();
        platform::ui::refuse(QStringLiteral("Informe a Conta Corrente."));
    }
    if (motivo() <= 0) {
        LK_Motivo->setFocus();
        platform::ui::refuse(QStringLiteral("Informe o Motivo do Movimento."));
    }
    it_iidContaCorrente = LK_Conta->currentData().toInt();
    bResultado = true;
    accept();
}

int TfrmGerarMovimentoContaCorrente::motivo() const { return LK_Motivo->currentData().toInt(); }

QDate TfrmGerarMovimentoContaCorrente::dataExtrato() const { return leDataMovContas(edDataExtrato); }

namespace finance::forms {

void installMovimentoContas()
{
    shell::registerForm(QStringLiteral("TfrmMovimentoContas"), [](QWidget* parent) -> QWidget* { return new TfrmMovimentoContas(parent); });
}

}  // namespace finance::forms
