/*
 * Builds a list of e-mail addresses from a group of people, lets the user prune it and hands it
 * over for sending. The list mt is the source of truth: the grid, the count and the enabled
 * buttons are redrawn from it after every change made here. Creating the list reads the radio
 * buttons and contact boxes once, so changing them later has no effect until the list is created
 * again. Activating the form refreshes the counts of people beside the two options.
 */
#include "people/forms/UnEnviarEmailGrupoPessoas.h"

#include "people/UnExportarPessoas.h"
#include "platform/core/Format.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The parameter area and btnConfirmar come from the base form; this constructor adds its own
// controls and relabels the button.
TfrmEnviarEmailGrupoPessoas::TfrmEnviarEmailGrupoPessoas(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmEnviarEmailGrupoPessoas"));
    setWindowTitle(QStringLiteral("Enviar Email"));
    btnConfirmar->setText(QStringLiteral("&Enviar Email"));
    // The width is measured on the caption without its "&", which marks the shortcut and takes no
    // room, plus 32 pixels of margin.
    btnConfirmar->setMinimumWidth(btnConfirmar->fontMetrics().horizontalAdvance(QStringLiteral("Enviar Email")) + 32);
    auto* layout = new QVBoxLayout(areaParametros());

    auto* opcoes = new QGroupBox(QStringLiteral("Opções para Impressão"), areaParametros());
    auto* lo = new QGridLayout(opcoes);
    // The zeros hold the place of the count. atualizaQtdes passes the caption itself through
    // LegendaQtde and stores the result, so the text must keep a form that function can update
    // again.
    rbTodasPessoas = new QRadioButton(QStringLiteral("Todas as Pessoas                                ( Qtde: 000.000 )"), opcoes);
    rbTodasPessoas->setObjectName(QStringLiteral("rbTodasPessoas"));
    rbTodasPessoas->setChecked(true);
    rbApenasSelecionados = new QRadioButton(QStringLiteral("Apenas as Pessoas Selecionadas        ( Qtde: 000.000 )"), opcoes);
    rbApenasSelecionados->setObjectName(QStringLiteral("rbApenasSelecionados"));
    BitBtn1 = new QPushButton(QStringLiteral("Alterar Seleção de Pessoas"), opcoes);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    lo->addWidget(rbTodasPessoas, 0, 0);
    lo->addWidget(rbApenasSelecionados, 1, 0);
    lo->addWidget(BitBtn1, 1, 1);
    layout->addWidget(opcoes);

    auto* tipos = new QGroupBox(QStringLiteral("Tipos de Contato"), areaParametros());
    auto* lt = new QGridLayout(tipos);
    // The contact boxes start ticked, so a list created without touching them asks for the four
    // kinds of address.
    const auto caixa = [tipos](const char* nome, const QString& texto) {
        auto* ck = new QCheckBox(texto, tipos);
        ck->setObjectName(QLatin1String(nome));
        ck->setChecked(true);
        return ck;
    };
    ckbContatoFinanceiro = caixa("ckbContatoFinanceiro", QStringLiteral("Contato Financeiro"));
    ckbContatoComercial = caixa("ckbContatoComercial", QStringLiteral("Contato Comercial"));
    ckbEmailPrincipal = caixa("ckbEmailPrincipal", QStringLiteral("Email Principal"));
    ckbOutroEmail = caixa("ckbOutroEmail", QStringLiteral("Outros Emails"));
    lt->addWidget(ckbContatoFinanceiro, 0, 0);
    lt->addWidget(ckbContatoComercial, 0, 1);
    lt->addWidget(ckbEmailPrincipal, 0, 2);
    lt->addWidget(ckbOutroEmail, 0, 3);
    bttCriarLista = new QPushButton(QStringLiteral("Criar Lista de Emails"), tipos);
    bttCriarLista->setObjectName(QStringLiteral("bttCriarLista"));
    lt->addWidget(bttCriarLista, 1, 3);
    layout->addWidget(tipos);

    layout->addWidget(new QLabel(QStringLiteral("Pessoas Selecionadas"), areaParametros()));
    DBGrid1 = new QTableWidget(0, 3, areaParametros());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Nome Fantasia"), QStringLiteral("Pessoa de Contato"), QStringLiteral("Email")});
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setColumnWidth(0, 180);
    DBGrid1->setColumnWidth(1, 180);
    layout->addWidget(DBGrid1, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Quantidade de Pessoas:"), areaParametros()));
    lblQuantidade = new QLabel(QStringLiteral("0"), areaParametros());
    lblQuantidade->setObjectName(QStringLiteral("lblQuantidade"));
    rodape->addWidget(lblQuantidade);
    rodape->addStretch();
    bttExcluirDaLista = new QPushButton(QStringLiteral("Excluir da Lista"), areaParametros());
    bttExcluirDaLista->setObjectName(QStringLiteral("bttExcluirDaLista"));
    rodape->addWidget(bttExcluirDaLista);
    layout->addLayout(rodape);

    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        // The selection form is opened through the main menu; if the main window is not a
        // TfrmMenuPrincipal, the click does nothing. The new selection reaches this form through
        // the recount in FormActivate.
        shell::runGuarded([this] {
            if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
                menu->AbreTelaRegistrada(QStringLiteral("TfrmSelecionarPessoas"));
        });
    });
    connect(bttCriarLista, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { bttCriarListaClick(); }); });
    connect(bttExcluirDaLista, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { bttExcluirDaListaClick(); }); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(640, 520);
    // mt is still empty here, so the form starts with sending and removal disabled.
    HabilitaBotoes();
}

void TfrmEnviarEmailGrupoPessoas::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    // Runs after the base class, so the state of the buttons follows this form's list whatever the
    // base did to them.
    HabilitaBotoes();
}

// Recounts on every activation, since the selection can change in another window while this one
// stays open. The guard belongs to the count alone and does not cover the base call.
void TfrmEnviarEmailGrupoPessoas::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    shell::runGuarded([this] { atualizaQtdes(); });
}

void TfrmEnviarEmailGrupoPessoas::atualizaQtdes()
{
    // One query result feeds both captions, so the two numbers come from the same count.
    const people::QtdesExportacao q = people::ContaPessoasExportacao(shared::mainConnection().IBT_Gen);
    rbTodasPessoas->setText(people::LegendaQtde(rbTodasPessoas->text(), q.todas));
    rbApenasSelecionados->setText(people::LegendaQtde(rbApenasSelecionados->text(), q.selecionadas));
}

// Sending and removing both need at least one entry. Call this after any change to mt that does
// not go through mostraLista.
void TfrmEnviarEmailGrupoPessoas::HabilitaBotoes()
{
    bttExcluirDaLista->setEnabled(!mt.isEmpty());
    btnConfirmar->setEnabled(!mt.isEmpty());
}

// Redraws the grid so that row i shows mt[i], the match bttExcluirDaListaClick depends on. Sorting
// the grid by itself would break it and remove the wrong person.
void TfrmEnviarEmailGrupoPessoas::mostraLista()
{
    // Shrinking the row count discards the surplus rows of a longer earlier list; setItem then
    // takes ownership of the new items and deletes those they replace.
    DBGrid1->setRowCount(int(mt.size()));
    for (int i = 0; i < mt.size(); ++i) {
        DBGrid1->setItem(i, 0, new QTableWidgetItem(mt[i].nomeFantasia));
        DBGrid1->setItem(i, 1, new QTableWidgetItem(mt[i].pessoaContato));
        DBGrid1->setItem(i, 2, new QTableWidgetItem(mt[i].email));
    }
    lblQuantidade->setText(platform::formatFloat(double(mt.size()), QStringLiteral("###,##0")));
    HabilitaBotoes();
}

void TfrmEnviarEmailGrupoPessoas::bttCriarListaClick()
{
    people::TiposContatoEmail tipos;
    tipos.financeiro = ckbContatoFinanceiro->isChecked();
    tipos.comercial = ckbContatoComercial->isChecked();
    tipos.principal = ckbEmailPrincipal->isChecked();
    tipos.outros = ckbOutroEmail->isChecked();
    const TfrmClassePrincipal* mw = principal();
    // True when there is a main window and its login context has DepartamentoRH equal to "S";
    // without a main window the list is requested as for a user outside that department.
    const bool rh = mw && mw->contextoLogin().DepartamentoRH == QLatin1String("S");
    // Replaces the whole list, so entries removed by hand come back if they still match the
    // options.
    mt = people::ListaEmailsGrupo(rbApenasSelecionados->isChecked(), rh, tipos);
    mostraLista();
    if (!mt.isEmpty())
        DBGrid1->selectRow(0);
}

void TfrmEnviarEmailGrupoPessoas::bttExcluirDaListaClick()
{
    // currentRow is -1 when no row is current, as in an empty grid, and the click is then ignored.
    const int linha = DBGrid1->currentRow();
    if (linha < 0 || linha >= mt.size())
        return;
    mt.removeAt(linha);
    mostraLista();
    // Keeps the selection at the same position so that repeated clicks remove successive entries.
    // Removing row 1 of 5 selects row 1 again, min(1, 3); removing the last, row 4, selects min(4,
    // 3) = 3, the new last row.
    if (!mt.isEmpty())
        DBGrid1->selectRow(std::min(linha, int(mt.size()) - 1));
}

// Sends the list as it stands in memory, with the manual removals applied and without reading the
// people again.
void TfrmEnviarEmailGrupoPessoas::btnConfirmarClick() { people::EnviaEmailsGrupo(mt); }
