/*
 * Collects up to three optional date ranges, a supplier and a product, and passes them to a
 * generator that produces spreadsheets. The constructor builds the fields, FormShow resets the
 * dates and FormActivate fills the two lists, so the button handler finds every field ready to
 * read. The handler copies the fields into a filter, runs the generator inside a transaction that
 * it ends with a rollback, and picks its closing message from the row count returned. The form is
 * created through a factory registered under its class name.
 */
#include "reports/forms/UnRelParticipacaoFornecedores.h"
#include "shared/UnDatas.h"

#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Paths.h"
#include "platform/ui/Messages.h"
#include "reports/UnRelParticipacaoFornecedores.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pf = reports::participacao_fornecedores;

TfrmParRelParticipacaoFornecedores::TfrmParRelParticipacaoFornecedores(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelParticipacaoFornecedores"));
    setWindowTitle(QStringLiteral("Relatório de Participação de Fornecedores"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* grade = new QGridLayout;
    // Builds one row of check box and two dates. The widget pointers are taken by reference, so
    // each call fills the members named in it.
    const auto periodo = [&](int linha, const QString& rotulo, QCheckBox*& caixa, QDateEdit*& inicial, QDateEdit*& final,
                             const char* nomeCaixa, const char* nomeInicial, const char* nomeFinal) {
        caixa = new QCheckBox(rotulo, area);
        caixa->setObjectName(QString::fromLatin1(nomeCaixa));
        inicial = new QDateEdit(area);
        inicial->setObjectName(QString::fromLatin1(nomeInicial));
        final = new QDateEdit(area);
        final->setObjectName(QString::fromLatin1(nomeFinal));
        for (QDateEdit* e : {inicial, final}) {
            e->setCalendarPopup(true);
            e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        }
        grade->addWidget(caixa, linha, 0);
        grade->addWidget(inicial, linha, 1);
        grade->addWidget(new QLabel(QStringLiteral("a"), area), linha, 2);
        grade->addWidget(final, linha, 3);
        // The slot runs long after this helper has returned, so it captures copies of the pointers
        // and not the reference parameters.
        QDateEdit* i = inicial;
        QDateEdit* f = final;
        connect(caixa, &QCheckBox::toggled, this, [i, f](bool on) {
            i->setEnabled(on);
            f->setEnabled(on);
        });
    };
    periodo(0, QStringLiteral("&Recebimentos de"), ckbRecebimento, dtInicialRecebto, dtFinalRecebto, "ckbRecebimento",
            "dtInicialRecebto", "dtFinalRecebto");
    periodo(1, QStringLiteral("&Emissão de"), ckbEmissao, dtInicialEmissao, dtFinalEmissao, "ckbEmissao", "dtInicialEmissao",
            "dtFinalEmissao");
    periodo(2, QStringLiteral("&Vencimento de"), ckbVencto, dtInicialVencto, dtFinalVencto, "ckbVencto", "dtInicialVencto",
            "dtFinalVencto");
    // A new check box is unticked, so this emits toggled and runs the slot above. The other two
    // boxes never change state here and emit nothing, which is why their dates are disabled by
    // hand below.
    ckbRecebimento->setChecked(true);
    for (QDateEdit* e : {dtInicialEmissao, dtFinalEmissao, dtInicialVencto, dtFinalVencto})
        e->setEnabled(false);

    lkFornecedor = new QComboBox(area);
    lkFornecedor->setObjectName(QStringLiteral("lkFornecedor"));
    auto* rotuloFornecedor = new QLabel(QStringLiteral("F&ornecedor"), area);
    rotuloFornecedor->setBuddy(lkFornecedor);
    grade->addWidget(rotuloFornecedor, 3, 0);
    grade->addWidget(lkFornecedor, 3, 1, 1, 4);
    lkProduto = new QComboBox(area);
    lkProduto->setObjectName(QStringLiteral("lkProduto"));
    auto* rotuloProduto = new QLabel(QStringLiteral("&Produto"), area);
    rotuloProduto->setBuddy(lkProduto);
    grade->addWidget(rotuloProduto, 4, 0);
    grade->addWidget(lkProduto, 4, 1, 1, 4);
    mskNomeRelatorio = new QLineEdit(QStringLiteral("Relatório de Participação de Fornecedores"), area);
    mskNomeRelatorio->setObjectName(QStringLiteral("mskNomeRelatorio"));
    auto* rotuloNome = new QLabel(QStringLiteral("&Nome do Relatório:"), area);
    rotuloNome->setBuddy(mskNomeRelatorio);
    grade->addWidget(rotuloNome, 5, 0);
    grade->addWidget(mskNomeRelatorio, 5, 1, 1, 4);
    // Only column 4 stretches. The lists and the name span columns 1 to 4 and widen with the form,
    // while the dates in columns 1 and 3 take none of the extra width.
    grade->setColumnStretch(4, 1);
    layout->addLayout(grade);
    layout->addStretch(1);

    btnConfirmar->setText(QStringLiteral("&Gerar Planilha do Excel"));
    btnConfirmar->setMinimumWidth(170);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    // Each call places its second widget after its first, so the pairs form one chain. A new field
    // needs the pair around it split in two.
    setTabOrder(ckbRecebimento, dtInicialRecebto);
    setTabOrder(dtInicialRecebto, dtFinalRecebto);
    setTabOrder(dtFinalRecebto, ckbEmissao);
    setTabOrder(ckbEmissao, dtInicialEmissao);
    setTabOrder(dtInicialEmissao, dtFinalEmissao);
    setTabOrder(dtFinalEmissao, ckbVencto);
    setTabOrder(ckbVencto, dtInicialVencto);
    setTabOrder(dtInicialVencto, dtFinalVencto);
    setTabOrder(dtFinalVencto, lkFornecedor);
    setTabOrder(lkFornecedor, lkProduto);
    setTabOrder(lkProduto, mskNomeRelatorio);
    resize(600, 300);
}

// Sets all six dates, the disabled ones included, so a range ticked later starts as today to
// today. Dates typed earlier are overwritten whenever this runs again.
void TfrmParRelParticipacaoFornecedores::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    for (QDateEdit* e : {dtInicialRecebto, dtFinalRecebto, dtInicialEmissao, dtFinalEmissao, dtInicialVencto, dtFinalVencto})
        e->setDate(shared::hoje());
}

void TfrmParRelParticipacaoFornecedores::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    const data::forms::PrimeiraEscolha todos{QStringLiteral("<Todos>"), 0};
    data::forms::encheListaLookUp(lkFornecedor, QStringLiteral("IBQ_Fornecedor"), todos);
    data::forms::encheListaLookUp(lkProduto, QStringLiteral("IBQ_Produto"), todos);
}

void TfrmParRelParticipacaoFornecedores::btnConfirmarClick()
{
    pf::FiltroParticipacaoFornecedores filtro;
    // An unticked box leaves its period in the filter as default constructed, whatever its
    // disabled dates hold.
    if (ckbRecebimento->isChecked())
        filtro.recebimento = pf::Periodo{dtInicialRecebto->date(), dtFinalRecebto->date()};
    if (ckbEmissao->isChecked())
        filtro.emissao = pf::Periodo{dtInicialEmissao->date(), dtFinalEmissao->date()};
    if (ckbVencto->isChecked())
        filtro.vencimento = pf::Periodo{dtInicialVencto->date(), dtFinalVencto->date()};
    filtro.idFornecedor = lkFornecedor->currentData().toInt();
    filtro.idProduto = lkProduto->currentData().toInt();
    // Declared outside the try because the row count and folder are read after it.
    pf::ResultadoParticipacaoFornecedores r;
    try {
        // Rollback is both the end action given here and the explicit last step, so this handler
        // commits nothing.
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        tr.start();
        r = pf::GeraPlanilhasParticipacaoFornecedores(tr, filtro, platform::programFolder(), [](int linhas) {
            // Lets the window repaint during a long run: counts of 200 and 400 process events, 399
            // does not. User input is held back until later, so a second click cannot start
            // another run inside this one.
            if (linhas % 200 == 0)
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        tr.rollback();
    } catch (const std::exception& e) {
        // The exception's own text comes first, then the general message. Exceptions not derived
        // from std::exception pass through to the caller.
        platform::ui::showWarning(QString::fromUtf8(e.what()));
        platform::ui::showWarning(QStringLiteral("Ocorreram problemas na geração das planilhas."));
        return;
    }
    // Zero rows is not an error: generation finished normally, but the user gets this message and
    // no folder.
    if (r.linhas == 0) {
        platform::ui::showWarning(QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo."));
        return;
    }
    platform::ui::showWarning(QStringLiteral("Processamento Concluído. As planilhas foram geradas na pasta ")
                              + QDir::toNativeSeparators(r.pasta));
}

namespace reports::forms {

// Registers a factory only; a form is built when the factory is called, with the parent given
// then.
void installRelParticipacaoFornecedores()
{
    shell::registerForm(QStringLiteral("TfrmParRelParticipacaoFornecedores"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelParticipacaoFornecedores(parent); });
}

}  // namespace reports::forms
