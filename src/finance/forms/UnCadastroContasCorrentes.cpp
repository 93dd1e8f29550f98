/*
 * Builds the bank account form as seven pages of editors over one dataset row, and keeps lists,
 * captions and enabled states in step with that row. The constructor creates the widgets first and
 * wires the signals after them. A change of record goes to registroMudou, which refills the model
 * and instruction lists from the bank code and then sets captions and hints from the billing
 * model. Typing a bank code or choosing a model runs parts of the same path. The ajustando_ flag
 * stops the path from re-entering itself while it writes to the row.
 */
#include "finance/forms/UnCadastroContasCorrentes.h"

#include "data/UnDmFinanceiro.h"
#include "data/forms/ListaLookUpTela.h"
#include "finance/UnCadastrosContaMotivo.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Layouts.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

using platform::db::DataSet;

namespace {

// Returned by reference: nothing is started or committed here. The model and instruction lists are
// read in this transaction, the main connection's own.
platform::db::Transaction& transacaoContas() { return shared::mainConnection().IBTransaction; }

// The page becomes the Qt parent and deletes the button, so callers never do. The object name is
// the handle for finding the button from outside.
QPushButton* botaoConta(QWidget* pagina, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pagina);
    b->setObjectName(QLatin1String(nome));
    return b;
}

}  // namespace

// Order matters here: the slots use member widgets, so the pages are built before the signals that
// need them are connected, and the form announces itself to the finance code only at the very end.
TfrmCadastroContasCorrentes::TfrmCadastroContasCorrentes(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmCadastroContasCorrentes"), QStringLiteral("Contas Correntes"))
{
    // Without the data module the form is still built. For that reason the methods below test
    // NomeDataSet, and that it is active, before they touch the row.
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_CAD_CONTA;

    // A heading over the fields of one group, across the page.
    const auto secao = [this](QWidget* p, const char* texto) {
        auto* l = new QLabel(QString::fromUtf8(texto), p);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        linha(p, l, 0, 4);
    };
    QWidget* p1 = pagina(QStringLiteral("1.Dados Gerais"), "TabSheet1");
    campo(p1, "NM_CONTA", QStringLiteral("Nome da Conta"));
    auto* lkTitular = lista(p1, "ID_TITULAR", QStringLiteral("Titular da Conta"), QStringLiteral("pessoas"));
    lista(p1, "ID_GRUPO_CONTA", QStringLiteral("Grupo de Conta"), QStringLiteral("gruposConta"));
    auto* lkBanco = lista(p1, "ID_BANCO", QStringLiteral("Banco"), QStringLiteral("fornecedores"));
    // The holder and the bank are persons: consulted on the people register
    // at the chosen one, or a new one included there.
    btnConsultarTitular = botaoConta(p1, "btnConsultarTitular", QStringLiteral("Consultar o Titular da Conta"));
    btnIncluirTitular = botaoConta(p1, "btnIncluirTitular", QStringLiteral("Incluir um novo Titular"));
    btnConsultarBanco = botaoConta(p1, "btnConsultarBanco", QStringLiteral("Consultar o Banco"));
    btnIncluirBanco = botaoConta(p1, "btnIncluirBanco", QStringLiteral("Incluir um novo Banco"));
    btnIncluirGrupoConta = botaoConta(p1, "btnIncluirGrupoConta", QStringLiteral("Incluir um novo Grupo de Conta"));
    linha(p1, platform::ui::row({btnConsultarTitular, btnIncluirTitular, btnConsultarBanco, btnIncluirBanco, btnIncluirGrupoConta}), 0, 4);
    // Reads the id from the row, not from the combo box. An id of 0 means nobody is chosen: the
    // warning is shown and no form opens. With ID_TITULAR at 15 the people form is opened with
    // "id_pessoa, 15". The slots below capture this lambda by value, because the local variable is
    // gone once the constructor returns.
    auto consulta = [this](const char* campo, const QString& aviso) {
        const int id = dsPadrao && dsPadrao->dataSet() ? dsPadrao->dataSet()->fieldByName(QLatin1String(campo)).asInteger() : 0;
        if (id == 0) {
            platform::ui::showWarning(aviso);
            return;
        }
        abreTela(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa, ") + QString::number(id));
    };
    connect(btnConsultarTitular, &QPushButton::clicked, this, [consulta] {
        shell::runGuarded([&] { consulta("ID_TITULAR", QStringLiteral("Selecione o Titular da Conta que deseja consultar!")); });
    });
    connect(btnConsultarBanco, &QPushButton::clicked, this, [consulta] {
        shell::runGuarded([&] { consulta("ID_BANCO", QStringLiteral("Selecione o Banco que deseja consultar!")); });
    });
    connect(btnIncluirTitular, &QPushButton::clicked, this,
            [this] { shell::runGuarded([&] { abreTela(QStringLiteral("TfrmCadastroPessoas")); }); });
    // The banks offered are the people of category Fornecedor: a bank
    // included from here begins as one.
    connect(btnIncluirBanco, &QPushButton::clicked, this, [this] {
        shell::runGuarded([&] {
            // The cast gives null when no form came back or it is of another kind, and the form
            // may have no dataset yet, so each link is tested in turn. The category is set only in
            // Insert state: a person merely being shown must not be changed from here.
            auto* pessoas = qobject_cast<TfrmCadastroPadrao*>(abreTela(QStringLiteral("TfrmCadastroPessoas")));
            DataSet* ds = pessoas && pessoas->dsPadrao ? pessoas->dsPadrao->dataSet() : nullptr;
            if (ds && ds->state() == platform::db::DataSetState::Insert)
                ds->setFieldValue(QStringLiteral("CT_FORNECEDOR"), QStringLiteral("S"));
        });
    });
    lkBanco->setToolTip(QStringLiteral("Os bancos são as pessoas da categoria Fornecedor: inclua o banco em \"Incluir um novo Banco\""));
    connect(btnIncluirGrupoConta, &QPushButton::clicked, this,
            [this] { shell::runGuarded([&] { abreTela(QStringLiteral("TfrmCadastroGrupoConta")); }); });
    // Consulting asks for a chosen person and the group's right on the
    // button (its tag, set as the screen is shown).
    habilitaConsultas_ = [this, lkTitular, lkBanco] {
        // Both a blank text and the entry "<NENHUM>" count as no choice. With "<NENHUM>" showing,
        // the consult button stays disabled whatever right the group has.
        const auto escolhido = [](QComboBox* c) {
            const QString t = c->currentText().trimmed();
            return !t.isEmpty() && t != QLatin1String("<NENHUM>");
        };
        btnConsultarTitular->setEnabled(escolhido(lkTitular) && TagLiberado(btnConsultarTitular));
        btnConsultarBanco->setEnabled(escolhido(lkBanco) && TagLiberado(btnConsultarBanco));
    };
    // These slots call through the habilitaConsultas_ member, so it has to be assigned before they
    // are connected. The direct call after them sets the starting state, as no index change may
    // have happened yet.
    connect(lkTitular, &QComboBox::currentIndexChanged, this, [this] { habilitaConsultas_(); });
    connect(lkBanco, &QComboBox::currentIndexChanged, this, [this] { habilitaConsultas_(); });
    habilitaConsultas_();
    secao(p1, "Informações Bancárias");
    edBanco = campo(p1, "CD_BANCO", QStringLiteral("Código do Banco"));
    campo(p1, "DV_BANCO", QStringLiteral("DV Bco"));
    campo(p1, "CD_AGENCIA", QStringLiteral("Agência"));
    campo(p1, "DV_AGENCIA", QStringLiteral("DV Ag."));
    campo(p1, "CD_CONTA", QStringLiteral("Conta"));
    campo(p1, "DV_CONTA", QStringLiteral("DV C/C"));
    campo(p1, "NM_INTERNET_BANKING", QStringLiteral("Internet Banking"));
    btnAbrirWebSite = new QPushButton(QStringLiteral("Abrir Web Site"), p1);
    btnAbrirWebSite->setObjectName(QStringLiteral("btnAbrirWebSite"));
    linha(p1, btnAbrirWebSite, 1);
    secao(p1, "Informações Contábeis");
    campo(p1, "CD_CONTA_CONTABIL", QStringLiteral("Conta Contábil"), true);
    connect(btnAbrirWebSite, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { AbrirWebSiteClick(); }); });

    QWidget* p2 = pagina(QStringLiteral("2.Cobrança Bancária"), "TabSheet2");
    // Its entries depend on the bank code, so CodigoBancoChange fills it, as it does the two
    // instruction lists further down.
    lkModelo = lista(p2, "ID_MODELO_COB_BANCO", QStringLiteral("Modelo de Cobrança"), QString());
    secao(p2, "Parâmetros para Cobrança");
    // The editors kept in members are the ones whose caption, text or enabled state is needed
    // later. The others here need only their hint, which is found by column name.
    edCarteira = campoComDica(p2, "CD_CARTEIRA", QStringLiteral("Código da Carteira"));
    campoComDica(p2, "CD_EDI_ESPECIE_TITULO", QStringLiteral("Espécie do Título"));
    edCedente = campoComDica(p2, "CD_CEDENTE", QStringLiteral("Código Convênio"));
    edAplicacao = campoComDica(p2, "CD_APLICACAO", QStringLiteral("Aplicação"));
    campoComDica(p2, "CD_OPERACAO", QStringLiteral("Código da Operação"));
    edConvenioLider = campoComDica(p2, "CD_CONVENIO_LIDER", QStringLiteral("Convênio Líder"));
    edTipoCobranca = campoComDica(p2, "TP_COBRANCA", QStringLiteral("Tipo de Cobrança"));
    campoComDica(p2, "CD_TRANSMISSAO", QStringLiteral("Código de Transmissão"));
    QComboBox* aceite = lista(p2, "CD_EDI_IDENTIFICACAO", QStringLiteral("Opção de Aceite"), QString());
    // The first entry carries a null value and so stands for no choice, while the other two carry
    // the letter that goes with their text.
    data::forms::encheOpcoesFixas(aceite, {{QString(), QVariant()},
                                           {QStringLiteral("A - Aceito"), QStringLiteral("A")},
                                           {QStringLiteral("N - Não Aceito"), QStringLiteral("N")}});
    secao(p2, "Instruções Codificadas");
    lkInstrucao1 = lista(p2, "ID_EDI_INSTRUCOES_COBRANCA_1", QStringLiteral("1ª Instrução Codificada"), QString());
    campo(p2, "NO_EDI_DIAS_INSTRUCAO_1", QStringLiteral("Dias da 1ª Instrução"));
    lkInstrucao2 = lista(p2, "ID_EDI_INSTRUCOES_COBRANCA_2", QStringLiteral("2º"), QString());
    lbl2 = rotuloDe(lkInstrucao2);
    edDias2 = campo(p2, "NO_EDI_DIAS_INSTRUCAO_2", QStringLiteral("Dias da 2ª Instrução"));
    {
        auto* spins = new QWidget(p2);
        auto* h = new QHBoxLayout(spins);
        h->setContentsMargins(0, 0, 0, 0);
        // Each entry holds a button name, the column it changes and the step. The slots copy the
        // column pointer and the step; the pointer stays valid after the array is gone because it
        // points to a string literal.
        const std::tuple<const char*, const char*, int> botoes[] = {{"btnMaisDias1", "NO_EDI_DIAS_INSTRUCAO_1", 1},
                                                                     {"btnMenosDias1", "NO_EDI_DIAS_INSTRUCAO_1", -1},
                                                                     {"btnMaisDias2", "NO_EDI_DIAS_INSTRUCAO_2", 1},
                                                                     {"btnMenosDias2", "NO_EDI_DIAS_INSTRUCAO_2", -1}};
        for (const auto& [nome, c, delta] : botoes) {
            auto* b = new QToolButton(spins);
            b->setObjectName(QLatin1String(nome));
            // Sign and tooltip are derived from the name: "btnMaisDias2" contains "Mais", so it
            // shows "+", and it does not end in 1, so it speaks of the second instruction.
            // AjustaLegendasModelo also finds the second pair by name, so a rename has to be made
            // in each place.
            b->setText(QString::fromLatin1(nome).contains(QLatin1String("Mais")) ? QStringLiteral("+") : QStringLiteral("-"));
            b->setToolTip(QString::fromLatin1(nome).endsWith(QLatin1Char('1')) ? QStringLiteral("Dias da 1ª Instrução")
                                                                                 : QStringLiteral("Dias da 2ª Instrução"));
            h->addWidget(b);
            // The last argument sets zero as the floor: a number of days is not stepped down below
            // it.
            connect(b, &QToolButton::clicked, this, [this, c, delta] { shell::runGuarded([&] { passo(c, delta, true); }); });
        }
        h->addStretch(1);
        linha(p2, spins, 1, 3);
    }
    secao(p2, "Motivo para Crédito no Lançamento em Conta Corrente");
    lista(p2, "ID_MOTIVO_CONTA_COBRANCA", QStringLiteral("Motivo para Crédito"), QStringLiteral("motivosContaCredito"));
    {
        auto* consultar = botaoConta(p2, "btnConsultarMotivoCredito", QStringLiteral("Consultar o Motivo selecionado"));
        auto* incluir = botaoConta(p2, "btnIncluirMotivoCredito", QStringLiteral("Incluir um novo Motivo"));
        linha(p2, platform::ui::row({consultar, incluir}), 1);
        connect(consultar, &QPushButton::clicked, this, [this] {
            shell::runGuarded([&] {
                const int id = dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_MOTIVO_CONTA_COBRANCA")).asInteger();
                // With no motive chosen the click does nothing and gives no warning, unlike the
                // holder and bank buttons on the first page.
                if (id != 0)
                    abreTela(QStringLiteral("TfrmMotivoMovimentoConta"), QStringLiteral("ID_MOTIVO_CONTA, ") + QString::number(id));
            });
        });
        connect(incluir, &QPushButton::clicked, this,
                [this] { shell::runGuarded([&] { abreTela(QStringLiteral("TfrmMotivoMovimentoConta")); }); });
    }
    // The debit motive of the bank's fees that a return books apart.
    lkMotivoTarifa = lista(p2, "ID_MOTIVO_CONTA_TARIFA", QStringLiteral("Motivo para Débito da Tarifa"), QStringLiteral("motivosContaDebito"));
    secao(p2, "Informações para Fluxo de Caixa");
    campo(p2, "QT_DIAS_FLOATING", QStringLiteral("Floating de Cobrança"));

    QWidget* p3 = pagina(QStringLiteral("3.Boleto Bancário"), "TabSheet3");
    memo(p3, "DS_INSTRUCAO_COB", QStringLiteral("Outras Instruções para Cobrança"));
    memo(p3, "DS_LOCAL_PAGTO", QStringLiteral("Local de Pagamento"));
    secao(p3, "Parâmetros para Impressão");
    campo(p3, "SG_CARTEIRA", QStringLiteral("Carteira no Boleto"));
    campo(p3, "SG_EDI_ESPECIE_TITULO", QStringLiteral("Espécie Doc"));
    secao(p3, "Parâmetros para Cálculo");
    campo(p3, "PO_MULTA", QStringLiteral("Multa (%)"));
    campo(p3, "PO_JUROS", QStringLiteral("Juros (% a.m.)"));
    campo(p3, "VL_ADICIONAL_MULTA", QStringLiteral("Adicional da Multa"));
    lkImprime = lista(p3, "ST_IMPRIME_BOLETO", QStringLiteral("Opção para Impressão do Boleto"), QString());
    // "E" is the value that opens the two Nosso Número editors below; with "B" or the blank entry
    // they are disabled. The rule is applied both in registroMudou and when the user picks an
    // entry.
    data::forms::encheOpcoesFixas(lkImprime, {{QString(), QVariant()},
                                              {QStringLiteral("Impressão pela Zodurad"), QStringLiteral("E")},
                                              {QStringLiteral("Impressão pelo Banco"), QStringLiteral("B")}});
    secao(p3, "Nosso Número");
    edNossoNumeroFixo = campoComDica(p3, "NO_NOSSONUMERO_FIXO", QStringLiteral("Parte 1 ( Fixa )"));
    edProximoNumero = campoComDica(p3, "NO_PROXIMO_NUM", QStringLiteral("Parte 2 ( Variável )"));

    QWidget* p4 = pagina(QStringLiteral("4.Arquivos de Cobrança"), "TabSheet4");
    campoPasta(p4, "DS_DIRETORIO_ENVIO", QStringLiteral("Pasta de Remessa"));
    campoPasta(p4, "DS_DIRETORIO_RECEB", QStringLiteral("Pasta de Retorno"));
    campo(p4, "NO_PROX_REMESSA", QStringLiteral("Número de sequência do Arquivo de Remessa"));
    {
        auto* envio = new QPushButton(QStringLiteral("Selecionar Pasta de Remessa"), p4);
        envio->setObjectName(QStringLiteral("btnPastaEnvio"));
        auto* receb = new QPushButton(QStringLiteral("Selecionar Pasta de Retorno"), p4);
        receb->setObjectName(QStringLiteral("btnPastaReceb"));
        linha(p4, envio, 1);
        linha(p4, receb, 1);
        connect(envio, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { escolhePasta("DS_DIRETORIO_ENVIO", false); }); });
        connect(receb, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { escolhePasta("DS_DIRETORIO_RECEB", false); }); });
    }

    QWidget* p5 = pagina(QStringLiteral("5.Cheque"), "TabSheet5");
    QComboBox* modeloCheque = lista(p5, "ID_MODELO_CHEQUE", QStringLiteral("Tipo de Impresso Utilizado"), QString());
    data::forms::encheOpcoesFixas(modeloCheque, {{QString(), QVariant()},
                                                 {QStringLiteral("Cheque Avulso"), 1},
                                                 {QStringLiteral("Formulário Contínuo"), 2}});
    campo(p5, "VL_MARGEM_SUPERIOR", QStringLiteral("Margem Superior (mm)"));
    campo(p5, "VL_MARGEM_ESQUERDA", QStringLiteral("Margem Esquerda (mm)"));
    {
        auto* spins = new QWidget(p5);
        auto* h = new QHBoxLayout(spins);
        h->setContentsMargins(0, 0, 0, 0);
        // Same scheme as the day buttons, except that the sign on the button comes from the step
        // and not from the name.
        const std::tuple<const char*, const char*, int> botoes[] = {{"btnMaisSuperior", "VL_MARGEM_SUPERIOR", 1},
                                                                     {"btnMenosSuperior", "VL_MARGEM_SUPERIOR", -1},
                                                                     {"btnMaisEsquerda", "VL_MARGEM_ESQUERDA", 1},
                                                                     {"btnMenosEsquerda", "VL_MARGEM_ESQUERDA", -1}};
        for (const auto& [nome, c, delta] : botoes) {
            auto* b = new QToolButton(spins);
            b->setObjectName(QLatin1String(nome));
            b->setText(delta > 0 ? QStringLiteral("+") : QStringLiteral("-"));
            h->addWidget(b);
            // No floor here, so a margin can be stepped from 0 to -1.
            connect(b, &QToolButton::clicked, this, [this, c, delta] { shell::runGuarded([&] { passo(c, delta, false); }); });
        }
        h->addStretch(1);
        linha(p5, spins, 1, 3);
    }

    QWidget* p6 = pagina(QStringLiteral("6.Pagamento Eletrônico"), "TabSheet6");
    // Kept so that mostraPagamentoEletronico can bring up this page without relying on its
    // position among the tabs.
    TabSheet6 = p6;
    secao(p6, "Motivo para Débito no Lançamento em Conta Corrente");
    lkMotivoDebito = lista(p6, "ID_MOTIVO_CONTA", QStringLiteral("Motivo para Débito"), QStringLiteral("motivosContaDebito"));
    {
        auto* consultar = botaoConta(p6, "btnConsultarMotivoDebito", QStringLiteral("Consultar o Motivo Selecionado"));
        auto* incluir = botaoConta(p6, "btnIncluirMotivoDebito", QStringLiteral("Incluir um novo Motivo do Movimento"));
        linha(p6, platform::ui::row({consultar, incluir}), 1);
        connect(consultar, &QPushButton::clicked, this, [this] {
            shell::runGuarded([&] {
                const int id = dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_MOTIVO_CONTA")).asInteger();
                abreTela(QStringLiteral("TfrmMotivoMovimentoConta"), QStringLiteral("id_motivo_conta,") + QString::number(id));
            });
        });
        connect(incluir, &QPushButton::clicked, this,
                [this] { shell::runGuarded([&] { abreTela(QStringLiteral("TfrmMotivoMovimentoConta")); }); });
        // The button is the context object of this connection, so the slot that captured it is
        // dropped when the button is destroyed.
        connect(lkMotivoDebito, &QComboBox::currentIndexChanged, consultar,
                [this, consultar] {
                    // The lists are filled before the account's row is open.
                    auto* ds = dsPadrao->dataSet();
                    // The tests run left to right: the column is read only once there is a dataset
                    // and it is open. Until then the button is disabled.
                    consultar->setEnabled(ds && ds->active() && ds->fieldByName(QStringLiteral("ID_MOTIVO_CONTA")).asInteger() != 0);
                });
    }
    linha(p6, new QLabel(QStringLiteral("Banco disponível: Itaú"), p6), 1);

    QWidget* p7 = pagina(QStringLiteral("7.Depósito Identificado"), "TabSheet7");
    campoPasta(p7, "DS_DIR_DEPOSITO_ENVIO", QStringLiteral("Pasta de Remessa"));
    campoPasta(p7, "DS_DIR_DEPOSITO_RECEBTO", QStringLiteral("Pasta de Retorno"));
    for (const char* c : {"CD_MCI", "NO_CONTRATO", "NO_DEPOSITO_RETIFICADO"}) {
        // The names are wrapped before comparing because == on two plain char pointers would
        // compare addresses and not the text.
        QLineEdit* ed = campo(p7, c,
                              QLatin1String(c) == QLatin1String("CD_MCI")        ? QStringLiteral("Código MCI")
                              : QLatin1String(c) == QLatin1String("NO_CONTRATO") ? QStringLiteral("Nº do Contrato")
                                                                                 : QStringLiteral("Nº da Remessa"));
        // eventFilter checks key presses against this list, so adding an editor here is all it
        // takes to restrict its keys.
        soDigitos_ << ed;
    }
    {
        auto* envio = new QPushButton(QStringLiteral("Selecionar Pasta de Remessa"), p7);
        envio->setObjectName(QStringLiteral("btnPastaDepositoEnvio"));
        auto* receb = new QPushButton(QStringLiteral("Selecionar Pasta de Retorno"), p7);
        receb->setObjectName(QStringLiteral("btnPastaDepositoReceb"));
        linha(p7, envio, 1);
        linha(p7, receb, 1);
        // The true flag marks a deposit folder, for which escolhePasta refuses a path made of
        // nothing but a separator.
        connect(envio, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { escolhePasta("DS_DIR_DEPOSITO_ENVIO", true); }); });
        connect(receb, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { escolhePasta("DS_DIR_DEPOSITO_RECEBTO", true); }); });
    }
    linha(p7, new QLabel(QStringLiteral("Banco disponível: Banco do Brasil"), p7), 1);

    // editingFinished comes on Enter or when the editor loses focus, so the database is not
    // queried at each key typed.
    connect(edBanco, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([&] { CodigoBancoChange(); }); });
    connect(lkModelo, &QComboBox::activated, this, [this] {
        shell::runGuarded([&] {
            // The choice must reach the row first: CodigoBancoChange and AjustaLegendasModelo both
            // read the model from the row, and without this they would work with the previous one.
            binder->commitAll();
            // The blank entry (an arrow key passing it) changes no list:
            // refilling then would put the choice back before the blank
            // entry, and the next key could never pass it.
            if (lkModelo->currentData().isNull()) {
                AjustaLegendasModelo();
                return;
            }
            CodigoBancoChange();
            AjustaLegendasModelo();
        });
    });
    // activated is sent only for a choice made by the user. When the record changes or a value is
    // set by code, registroMudou applies the same rule from the row.
    connect(lkImprime, &QComboBox::activated, this, [this] {
        const bool empresa = lkImprime->currentData().toString() == QLatin1String("E");
        edNossoNumeroFixo->setEnabled(empresa);
        edProximoNumero->setEnabled(empresa);
    });
    connect(paginas, &QTabWidget::currentChanged, this, [this](int i) {
        // The page is known by its zero-based position, so 2 is the third tab. Putting a page
        // before it means changing this number.
        if (i == 2)
            shell::runGuarded([&] { AjustaLegendasModelo(); });
    });
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        // A negative column is taken as news about the whole record. A change to a single column
        // does not run registroMudou, which would otherwise requery the lists while a field is
        // being filled in.
        if (coluna < 0)
            shell::runGuarded([&] { registroMudou(); });
    });
    resize(900, 560);
    // Done last, so the finance code is never handed a form whose widgets are still missing.
    finance::setTelaContasCorrentes(this);
}

// Takes back the pointer given at the end of the constructor, so that the finance code does not
// keep the address of a destroyed form.
TfrmCadastroContasCorrentes::~TfrmCadastroContasCorrentes() { finance::setTelaContasCorrentes(nullptr); }

// Lets campo build and place the editor as usual, then swaps it for a small container holding the
// editor and its hint label. The caller still gets the editor itself, now a child of that
// container.
QLineEdit* TfrmCadastroContasCorrentes::campoComDica(QWidget* p, const char* nomeCampo, const QString& rotulo)
{
    QLineEdit* ed = campo(p, nomeCampo, rotulo);
    auto* d = new QLabel(p);
    // The name is the link to dica(): the hint of CD_CARTEIRA is called "dica_CD_CARTEIRA".
    d->setObjectName(QStringLiteral("dica_") + QLatin1String(nomeCampo));
    d->setMinimumWidth(120);
    ed->setToolTip(QString());
    // The hint sits right of the editor, in the editor's cell.
    auto* g = static_cast<QGridLayout*>(p->layout());
    // The position has to be read before removeWidget, since the grid forgets the item afterwards.
    // The cast above is unchecked, so this works only on pages laid out by a QGridLayout.
    const int idx = g->indexOf(ed);
    int linhaG = 0, coluna = 0, rs = 0, cs = 0;
    g->getItemPosition(idx, &linhaG, &coluna, &rs, &cs);
    g->removeWidget(ed);
    auto* caixaDica = new QWidget(p);
    auto* h = new QHBoxLayout(caixaDica);
    h->setContentsMargins(0, 0, 0, 0);
    ed->setParent(caixaDica);
    h->addWidget(ed, 1);
    h->addWidget(d);
    g->addWidget(caixaDica, linhaG, coluna);
    return ed;
}

// Gives null for a column whose editor was not made by campoComDica, so the result has to be
// tested.
QLabel* TfrmCadastroContasCorrentes::dica(const char* c) const { return findChild<QLabel*>(QStringLiteral("dica_") + QLatin1String(c)); }

// The dataset argument is ignored here and in tipoCobranca: the answer is the text now in the
// editor, including typing that has not yet reached the row.
QString TfrmCadastroContasCorrentes::convenioLider(const DataSet&) { return edConvenioLider->text(); }
QString TfrmCadastroContasCorrentes::tipoCobranca(const DataSet&) { return edTipoCobranca->text(); }

void TfrmCadastroContasCorrentes::mostraPagamentoEletronico()
{
    // The page comes up first, so that the list receiving the focus is one the user can see.
    paginas->setCurrentWidget(TabSheet6);
    lkMotivoDebito->setFocus();
}

void TfrmCadastroContasCorrentes::FormShow()
{
    // The lists are filled before the base class shows the form. registroMudou is then called
    // directly, so that title, captions and buttons fit the row without waiting for a dataChanged
    // signal.
    encheListas();
    TfrmCadastroFinanceiro::FormShow();
    registroMudou();
}

void TfrmCadastroContasCorrentes::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    // The lists are read again at every activation, also while an account
    // is being typed: a bank or holder registered from here is offered on
    // the way back. What was typed reaches the row first and stays.
    if (!NomeDataSet)
        return;
    shell::runGuarded([&] {
        if (editando(*NomeDataSet))
            binder->commitAll();
        encheListas();
    });
}

// Brings everything that depends on the record into line with the current row. It does nothing
// while AjustaLegendasModelo is at work, because that method can write to the row and the
// resulting signal would lead back here.
void TfrmCadastroContasCorrentes::registroMudou()
{
    if (ajustando_ || !NomeDataSet || !NomeDataSet->active())
        return;
    DataSet& d = *NomeDataSet;
    // Entering edit on the shown row is no change of record: the editors
    // keep what is being typed.
    const QVariant chave = d.fieldValue(QStringLiteral("ID_CONTA"));
    // With account 7 shown, starting to edit it finds key 7 again and stops here, while moving to
    // account 8 goes on. An insert always goes on, because the key of a new row cannot be relied
    // on to differ from the remembered one.
    if (editando(d) && d.state() != platform::db::DataSetState::Insert && chave == chaveMostrada_)
        return;
    chaveMostrada_ = chave;
    // A new record being typed into an empty table counts as a record, hence the second test.
    const bool vazio = d.isEmpty() && !editando(d);
    setWindowTitle(QStringLiteral("Contas Correntes - ") + (vazio ? QString() : txt(d, "NM_CONTA")));
    btnAbrirWebSite->setEnabled(!vazio && !txt(d, "NM_INTERNET_BANKING").trimmed().isEmpty());
    CodigoBancoChange();
    AjustaLegendasModelo();
    // Read after AjustaLegendasModelo, which may have just forced the printing option on this row.
    // Reading it earlier could enable the two editors on the strength of the old value.
    const bool empresa = !vazio && txt(d, "ST_IMPRIME_BOLETO") == QLatin1String("E");
    edNossoNumeroFixo->setEnabled(empresa);
    edProximoNumero->setEnabled(empresa);
    habilitaConsultas_();
}

// Refills the model list for the bank code, then both instruction lists for the code and model
// together. The models are refreshed even when the instructions are left alone.
void TfrmCadastroContasCorrentes::CodigoBancoChange()
{
    auto& tr = transacaoContas();
    // The code comes from the editor but the model comes from the row, so a model just picked must
    // be committed before this is called. With no open row the model is null and toInt makes it 0.
    const QString codigo = edBanco->text();
    const QVariant modelo = NomeDataSet && NomeDataSet->active() ? NomeDataSet->fieldValue(QStringLiteral("ID_MODELO_COB_BANCO")) : QVariant();
    enche(lkModelo, finance::itensModelos(tr, codigo.trimmed()));
    const auto consulta = finance::consultaInstrucoesCobranca(codigo, modelo.toInt());
    if (!consulta)
        return;  // an empty or unreadable code leaves the lists as they were
    // Each instruction shows its bank code beside its text.
    platform::db::Rows linhas = platform::db::open(tr, consulta->sql, consulta->params);
    // The rows are read forward once and collected, because the same items fill two lists. A code
    // 01 with the text ABC is offered as "01 - ABC".
    finance::ItensEscolha itens;
    for (; !linhas.eof(); linhas.next())
        itens.push_back({linhas["ID_EDI_INSTRUCOES_COBRANCA"].value(),
                         linhas["CD_EDI_INSTRUCOES_COBRANCA"].asString() + QStringLiteral(" - ")
                             + linhas["DS_EDI_INSTRUCOES_COBRANCA"].asString()});
    enche(lkInstrucao1, itens);
    enche(lkInstrucao2, itens);
}

// Asks legendasModelo for the texts and switches belonging to the row's model and carteira, then
// applies them to captions, hints, the second instruction and the printing option.
void TfrmCadastroContasCorrentes::AjustaLegendasModelo()
{
    if (ajustando_ || !NomeDataSet || !NomeDataSet->active())
        return;
    ajustando_ = true;
    // The destructor lowers the flag on every way out, exceptions included. A flag left raised
    // would make this method and registroMudou return at once from then on.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{ajustando_};
    DataSet& d = *NomeDataSet;
    const bool vazio = d.isEmpty() && !editando(d);
    // With no record the model is taken as 0 and the carteira as blank, so captions from the
    // previous account do not linger.
    const int modelo = vazio ? 0 : inteiro(d, "ID_MODELO_COB_BANCO");
    const finance::LegendasModelo l = finance::legendasModelo(modelo, vazio ? QString() : txt(d, "CD_CARTEIRA"));
    auto rotulo = [this](QWidget* ed, const QString& texto) {
        if (QLabel* r = rotuloDe(ed))
            r->setText(texto);
    };
    rotulo(edCarteira, l.carteira);
    rotulo(edCedente, l.cedente);
    rotulo(edAplicacao, l.aplicacao);
    rotulo(edConvenioLider, l.convenioLider);
    const std::pair<const char*, QString> dicas[] = {
        {"CD_CARTEIRA", l.carteiraDica},     {"CD_EDI_ESPECIE_TITULO", l.especieDica}, {"CD_CEDENTE", l.cedenteDica},
        {"CD_APLICACAO", l.aplicacaoDica},   {"NO_NOSSONUMERO_FIXO", l.fixoDica},      {"NO_PROXIMO_NUM", l.variavelDica},
        {"CD_OPERACAO", l.operacaoDica},     {"CD_CONVENIO_LIDER", l.convenioLiderDica}, {"TP_COBRANCA", l.tipoDica},
        {"CD_TRANSMISSAO", l.transmissaoDica}};
    for (const auto& [c, texto] : dicas)
        if (QLabel* r = dica(c)) {
            r->setEnabled(true);
            r->setText(texto);
        }
    // The second instruction is shown or hidden as one group, with its label, days and step
    // buttons. The lookups by name and rotuloDe can give null, which the loop skips.
    for (QWidget* w : std::initializer_list<QWidget*>{lbl2, lkInstrucao2, edDias2, rotuloDe(edDias2), findChild<QWidget*>(QStringLiteral("btnMaisDias2")),
                                                     findChild<QWidget*>(QStringLiteral("btnMenosDias2"))})
        if (w)
            w->setVisible(l.segundaInstrucao);
    // This model leaves no choice of who prints, so the row itself is set to printing by the bank
    // and the number editors are closed. An empty dataset is left out because there is no row to
    // write to.
    if (!l.escolheImpressao && !vazio) {
        binder->runOnRow([&] { finance::aplicaImpressaoPeloBanco(d); });
        edNossoNumeroFixo->setEnabled(false);
        edProximoNumero->setEnabled(false);
    }
    // Set on every call, in both directions, so the list opens again when the next model does
    // offer the choice.
    binder->setReadOnly(lkImprime, !l.escolheImpressao);
}

void TfrmCadastroContasCorrentes::AbrirWebSiteClick()
{
    if (!NomeDataSet || !NomeDataSet->active())
        return;
    const QString endereco = finance::enderecoInternetBanking(txt(*NomeDataSet, "NM_INTERNET_BANKING"));
    // An empty answer means the stored text was not accepted as an address; the user is told and
    // nothing is opened.
    if (endereco.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Informe o endereço do Internet Banking começando por http:// ou https://"));
        return;
    }
    shared::openDesktopUrl(QUrl(endereco));
}

// Adds delta to an integer column of the current row. From 3 with -1 it stores 2; from 0 with -1
// it stores -1, or leaves the row alone if minimoZero is set.
void TfrmCadastroContasCorrentes::passo(const char* c, int delta, bool minimoZero)
{
    if (!NomeDataSet || !NomeDataSet->active())
        return;
    DataSet& d = *NomeDataSet;
    binder->runOnRow([&] {
        const int atual = inteiro(d, c);
        // Tested before edit(), so a click that changes nothing does not put the record into edit
        // state.
        if (minimoZero && delta < 0 && atual <= 0)
            return;
        if (!editando(d))
            d.edit();
        poe(d, c, atual + delta);
    });
}

void TfrmCadastroContasCorrentes::escolhePasta(const char* c, bool deposito)
{
    if (!NomeDataSet || !NomeDataSet->active())
        return;
    QString pasta = QFileDialog::getExistingDirectory(this, QStringLiteral("Selecionar pasta"));
    pasta = pasta.trimmed();
    // Cancelling the dialog gives an empty path, and the folder already stored is kept.
    if (pasta.isEmpty())
        return;
    pasta = QDir::toNativeSeparators(pasta);
    if (!pasta.endsWith(QDir::separator()))
        pasta += QDir::separator();
    if (deposito && pasta == QString(QDir::separator()))
        return;
    // As if typed: a folder longer than the column is refused, never cut.
    auto* ed = findChild<QLineEdit*>(QLatin1String(c));
    // The editor is looked up by the column name as its object name. If there is none, the method
    // leaves before the record is put into edit state.
    if (!ed)
        return;
    if (!editando(*NomeDataSet))
        NomeDataSet->edit();
    binder->enterText(ed, pasta);
}

// The form sees every key of the application first (the base form's
// filter): only the keys of its own filtered edits are judged here.
bool TfrmCadastroContasCorrentes::eventFilter(QObject* watched, QEvent* e)
{
    // Returning true swallows the key, so the editor never receives it. Accepted keys and other
    // events go on to the base filter, which must still see them.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (watched == edProximoNumero) {
            // This rule also takes the text already in the editor, so the same key can be accepted
            // or refused depending on what has been typed so far.
            if (!finance::aceitaTeclaNossoNumero(k->key(), k->text(), edProximoNumero->text()))
                return true;
        } else if (soDigitos_.contains(watched)) {
            if (!finance::aceitaTeclaSoDigitos(k->key(), k->text()))
                return true;
        }
    }
    return TfrmCadastroFinanceiro::eventFilter(watched, e);
}

namespace finance::forms {

void installCadastroContasCorrentes()
{
    // The key is a plain string, so renaming the class does not change it. Each call of the
    // factory makes a new form, which belongs to the parent when one is given.
    shell::registerForm(QStringLiteral("TfrmCadastroContasCorrentes"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroContasCorrentes(parent); });
}

}  // namespace finance::forms
