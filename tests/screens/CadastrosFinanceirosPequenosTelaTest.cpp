#include "finance/forms/UnCadastrosFinanceirosPequenos.h"
#include "shared/UnDatas.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/TestDatabase.h"
#include "support/forms/GradeVisual.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace cadastros_pequenos_tela {

// The small financial registers and the billing forecasts on a new
// installation's database, reached from the menu and used by keyboard.
class CadastrosPequenosTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("cadastros-financeiros-pequenos"); }

    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(100);
        testsupport::esperaCliques();
    }
    static void digita(QWidget* alvo, const QString& texto)
    {
        alvo->setFocus();
        if (auto* l = qobject_cast<QLineEdit*>(alvo))
            l->selectAll();
        QTest::keyClicks(alvo, texto);
        QTest::keyClick(alvo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    QWidget* abreMenu(const char* menu, const char* entrada)
    {
        QAction* a = mw->acaoMenu(QString::fromUtf8(menu), QString::fromUtf8(entrada));
        if (!a)
            return nullptr;
        a->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return mw->ActiveMDIChild();
    }
    void foto(const QString& nome) const
    {
        const QImage imagem = telas::fotoTela(*mw);
        imagem.save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            imagem.save(QDir(outra).filePath(QStringLiteral("cadastros-pequenos-") + nome + QStringLiteral(".png")));
    }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString avisos()
    {
        QStringList l;
        for (const auto& m : platform::ui::Script::shown())
            l << m.text;
        return l.join(QLatin1Char('\n'));
    }
    void fecha()
    {
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }
};

TEST_F(CadastrosPequenosTela, CadaEntradaAbreSeuCadastro)
{
    struct Entrada {
        const char* menu;
        const char* caminho;
        const char* foto;
    } entradas[] = {
        {"Financeiro", "Tabelas Auxiliares|Moedas Estrangeiras", "moedas"},
        {"Financeiro", "Tabelas Auxiliares|Cotações de Moedas Estrangeiras", "cotacoes"},
        {"Financeiro", "Tabelas Auxiliares|Situações de Cobrança", "situacoes-cobranca"},
        {"Financeiro", "Previsão do Fluxo de Caixa|Faturamentos Previstos", "faturamentos"},
        {"Contas Correntes", "Grupos de Conta Corrente", "grupos-conta"},
        {"Contas Correntes", "Motivos de Movimento de Conta Corrente", "motivos-conta"},
        {"Utilitários", "Tabelas Auxiliares|Situações das Ocorrências", "situacoes-ocorrencia"},
        {"Utilitários", "Tabelas Auxiliares|Motivos das Ocorrências", "motivos-ocorrencia"},
    };
    for (const Entrada& e : entradas) {
        SCOPED_TRACE(e.caminho);
        platform::ui::Script::clearShown();
        QWidget* tela = abreMenu(e.menu, e.caminho);
        ASSERT_NE(qobject_cast<TfrmCadastroFinanceiro*>(tela), nullptr) << avisos().toStdString();
        EXPECT_TRUE(platform::ui::Script::shown().empty()) << avisos().toStdString();
        foto(QString::fromLatin1(e.foto));
        auto* cadastro = qobject_cast<TfrmCadastroFinanceiro*>(tela);
        cadastro->ExibeTabela();
        QApplication::processEvents();
        foto(QString::fromLatin1(e.foto) + QStringLiteral("-tabela"));
        fecha();
    }
    EXPECT_TRUE(linhasAvisos().isEmpty()) << linhasAvisos().join(QLatin1Char('\n')).toStdString();
}

// A forecast typed with a two-digit year is kept in this century with the
// month's weekdays.
TEST_F(CadastrosPequenosTela, FaturamentoPrevistoPeloTeclado)
{
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9501,"
                                  " 'Empresa Previsao', 'XEMPRESA PREVISAO', 'S')"));
    auto* tela = qobject_cast<TfrmFaturamentoPrevisto*>(abreMenu("Financeiro", "Previsão do Fluxo de Caixa|Faturamentos Previstos"));
    ASSERT_NE(tela, nullptr) << avisos().toStdString();
    auto* ds = tela->dsPadrao->dataSet();
    auto* empresa = tela->findChild<QComboBox*>(QStringLiteral("ID_EMPRESA"));
    tecla(empresa, Qt::Key_F2);
    ASSERT_EQ(ds->state(), DataSetState::Insert) << avisos().toStdString();
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    empresa->setFocus();
    QTest::keyClicks(empresa, QStringLiteral("XEMPRESA"));
    QApplication::processEvents();
    EXPECT_EQ(empresa->currentData(), QVariant(9501));
    digita(tela->findChild<QLineEdit*>(QStringLiteral("NO_MES")), QStringLiteral("3"));
    digita(tela->findChild<QLineEdit*>(QStringLiteral("NO_ANO")), QStringLiteral("25"));
    auto* valor = tela->findChild<QLineEdit*>(QStringLiteral("VL_FATURA"));
    digita(valor, QStringLiteral("150000,00"));
    EXPECT_TRUE(tela->findChild<QLineEdit*>(QStringLiteral("QT_DIAS_UTEIS"))->isReadOnly());
    platform::ui::Script::clearShown();
    tecla(valor, Qt::Key_F3);
    ASSERT_EQ(ds->state(), DataSetState::Browse) << avisos().toStdString();
    foto(QStringLiteral("faturamento-gravado"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select NO_MES || '|' || NO_ANO || '|' || QT_DIAS_UTEIS || '|' || VL_FATURA"
                                            " from TAB_FATURA_PREVISTO where ID_EMPRESA = 9501")),
              QStringLiteral("3|2025|21|150000.00"));
    // Shown through their masks: the month in two digits, the year in four.
    EXPECT_EQ(tela->findChild<QLineEdit*>(QStringLiteral("NO_MES"))->text(), QStringLiteral("03"));
    EXPECT_EQ(tela->findChild<QLineEdit*>(QStringLiteral("NO_ANO"))->text(), QStringLiteral("2025"));
    EXPECT_EQ(valor->text(), QStringLiteral("150.000,00"));
    EXPECT_EQ(tela->findChild<QLineEdit*>(QStringLiteral("QT_DIAS_UTEIS"))->text(), QStringLiteral("21"));

    // A month outside the year is refused and nothing is written.
    tecla(valor, Qt::Key_F2);
    ASSERT_EQ(ds->state(), DataSetState::Insert);
    digita(tela->findChild<QLineEdit*>(QStringLiteral("NO_MES")), QStringLiteral("13"));
    platform::ui::Script::clearShown();
    tecla(valor, Qt::Key_F3);
    EXPECT_EQ(avisos(), QStringLiteral("Informe um mês válido."));
    EXPECT_EQ(ds->state(), DataSetState::Insert);
    tecla(valor, Qt::Key_F6);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from TAB_FATURA_PREVISTO where NO_MES = 13")), QStringLiteral("0"));
    fecha();
}

// The system group -1 is read-only: save, delete and cancel hide on it and
// come back on an ordinary group.
TEST_F(CadastrosPequenosTela, GrupoDoSistemaSoLeitura)
{
    naOutraEstacao(QStringLiteral("insert into TAB_GRUPO_CONTA (ID_GRUPO_CONTA, NM_GRUPO_CONTA) values (1, 'BANCOS')"));
    auto* tela = qobject_cast<TfrmCadastroGrupoConta*>(abreMenu("Contas Correntes", "Grupos de Conta Corrente"));
    ASSERT_NE(tela, nullptr) << avisos().toStdString();
    auto* ds = tela->dsPadrao->dataSet();
    if (ds->state() != DataSetState::Browse)
        tecla(tela->edNome, Qt::Key_F6);
    // A register opens empty; "Todos (F7)" lists its rows.
    tecla(tela->edNome, Qt::Key_F7);
    ds->fetchAll();
    QApplication::processEvents();
    bool viuSistema = false, viuComum = false;
    for (ds->first(); !ds->eof(); ds->next()) {
        QApplication::processEvents();
        const int id = ds->fieldByName(QStringLiteral("ID_GRUPO_CONTA")).asInteger();
        SCOPED_TRACE(id);
        EXPECT_EQ(tela->edNome->isReadOnly(), id < 0);
        EXPECT_EQ(mw->bttSalvar->isVisible(), id >= 0);
        EXPECT_EQ(mw->bttExcluir->isVisible(), id >= 0);
        EXPECT_EQ(mw->bttCancelar->isVisible(), id >= 0);
        (id < 0 ? viuSistema : viuComum) = true;
        if (id < 0)
            foto(QStringLiteral("grupo-sistema"));
    }
    EXPECT_TRUE(viuSistema);
    EXPECT_TRUE(viuComum);
    fecha();
}

// The old collection accounts refuse include; a quote dated tomorrow is refused.
TEST_F(CadastrosPequenosTela, ContasCobrancaBloqueadasECotacaoFutura)
{
    auto* cobranca = qobject_cast<TfrmCadastroTipoCobranca*>(mw->AbreTelaRegistrada(QStringLiteral("TfrmCadastroTipoCobranca"), "FICHA"));
    ASSERT_NE(cobranca, nullptr) << avisos().toStdString();
    QApplication::processEvents();
    auto* ds = cobranca->dsPadrao->dataSet();
    platform::ui::Script::clearShown();
    tecla(cobranca->findChild<QLineEdit*>(QStringLiteral("DS_TP_COBRANCA")), Qt::Key_F2);
    EXPECT_EQ(avisos(), QStringLiteral("Esta tabela esta bloqueada, favor passar os dados\npara o Cadastro de Contas Correntes."));
    EXPECT_EQ(ds->state(), DataSetState::Browse);
    foto(QStringLiteral("contas-cobranca"));
    fecha();

    naOutraEstacao(QStringLiteral("insert into TAB_MOEDA (ID_MOEDA, CD_MOEDA, SB_MOEDA, NM_MOEDA) values (9601, 'USD', 'US$', 'DOLAR')"));
    auto* cotacao = qobject_cast<TfrmCotacaoMoedaEstrangeira*>(abreMenu("Financeiro", "Tabelas Auxiliares|Cotações de Moedas Estrangeiras"));
    ASSERT_NE(cotacao, nullptr) << avisos().toStdString();
    auto* dc = cotacao->dsPadrao->dataSet();
    auto* moeda = cotacao->findChild<QComboBox*>(QStringLiteral("ID_MOEDA"));
    tecla(moeda, Qt::Key_F2);
    ASSERT_EQ(dc->state(), DataSetState::Insert) << avisos().toStdString();
    EXPECT_GE(moeda->findText(QStringLiteral("USD - US$ - DOLAR")), 0);
    moeda->setCurrentIndex(moeda->findText(QStringLiteral("USD - US$ - DOLAR")));
    digita(cotacao->findChild<QLineEdit*>(QStringLiteral("DT_COTACAO_MOEDA")), shared::hoje().addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
    auto* valor = cotacao->findChild<QLineEdit*>(QStringLiteral("VL_COTACAO_MOEDA"));
    digita(valor, QStringLiteral("5,1234"));
    platform::ui::Script::clearShown();
    tecla(valor, Qt::Key_F3);
    EXPECT_EQ(avisos(), QStringLiteral("Não permite contação com data futura"));
    EXPECT_EQ(dc->state(), DataSetState::Insert);
    tecla(valor, Qt::Key_F6);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_COTACAO_MOEDA where ID_MOEDA = 9601")), QStringLiteral("0"));
    fecha();
}

}  // namespace cadastros_pequenos_tela

#include "finance/forms/UnCadastroFormasPagamento.h"

namespace cadastros_pequenos_tela {

// The payment forms from the menu: the system's forms keep their
// description; a new form gets its key from the generator and the defaults.
TEST_F(CadastrosPequenosTela, FormasDePagamento)
{
    auto* tela = qobject_cast<TfrmCadastroFormasPagamento*>(abreMenu("Tabelas", "Formas de Pagamento"));
    ASSERT_NE(tela, nullptr) << avisos().toStdString();
    auto* ds = tela->dsPadrao->dataSet();
    tecla(tela->edDescricao, Qt::Key_F7);
    ds->fetchAll();
    bool viuSistema = false;
    for (ds->first(); !ds->eof(); ds->next()) {
        QApplication::processEvents();
        if (ds->fieldByName(QStringLiteral("ID_TP_PAGTO")).asInteger() >= 0)
            continue;
        viuSistema = true;
        EXPECT_TRUE(tela->edDescricao->isReadOnly());
        EXPECT_FALSE(mw->bttSalvar->isVisible());
        EXPECT_FALSE(mw->bttExcluir->isVisible());
        EXPECT_TRUE(tela->windowTitle().startsWith(QStringLiteral("Formas de Pagamento - ")));
    }
    EXPECT_TRUE(viuSistema);
    foto(QStringLiteral("formas-pagamento-sistema"));

    tecla(tela->edDescricao, Qt::Key_F2);
    ASSERT_EQ(ds->state(), DataSetState::Insert) << avisos().toStdString();
    EXPECT_FALSE(tela->edDescricao->isReadOnly());
    digita(tela->edDescricao, QStringLiteral("PIX DA LOJA"));
    auto* nfe = tela->findChild<QComboBox*>(QStringLiteral("ID_TP_PAGTO_NFE"));
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    nfe->setFocus();
    QTest::keyClicks(nfe, QStringLiteral("01"));
    QApplication::processEvents();
    EXPECT_EQ(nfe->currentData(), QVariant(-84001));
    platform::ui::Script::clearShown();
    EXPECT_TRUE(mw->bttSalvar->isVisible());
    EXPECT_TRUE(mw->bttSalvar->isEnabled());
    tecla(tela->edDescricao, Qt::Key_F3);
    foto(QStringLiteral("formas-pagamento-nova"));
    ASSERT_EQ(ds->state(), DataSetState::Browse) << avisos().toStdString() << linhasAvisos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) || '|' || coalesce(min(ID_TP_PAGTO_NFE), 0) || '|' || coalesce(min(ST_USO_VENDEDOR), '')"
                                            " || '|' || coalesce(min(ID_GRAVA_DT_EXTRATO), 0) from FIX_TP_PAGTO where DS_TP_PAGTO = 'PIX DA LOJA' and ID_TP_PAGTO > 0")),
              QStringLiteral("1|-84001|S|2"));
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Formas de Pagamento - PIX DA LOJA"));
    // The grid names the NF-e payment type, never its key.
    tela->ExibeTabela();
    QApplication::processEvents();
    foto(QStringLiteral("formas-pagamento-grade"));
    const testsupport::GradeVisual g = testsupport::leGrade(tela->DBGrid1, ds->currentRow());
    EXPECT_FALSE(g.titulos.contains(QStringLiteral("ID_TP_PAGTO_NFE"))) << g.titulos.join(QLatin1Char('|')).toStdString();
    const QString tipo = g.celulas.value(QStringLiteral("Tipo de Pagamento"));
    EXPECT_FALSE(tipo.isEmpty()) << g.titulos.join(QLatin1Char('|')).toStdString();
    EXPECT_NE(tipo, QStringLiteral("-84001"));
    fecha();
}

}  // namespace cadastros_pequenos_tela

namespace cadastros_pequenos_tela {

// A firm's own payment form is changed and saved after the system's forms
// were shown: Salvar, Excluir and Cancelar are there on it, whether it is
// reached from a system row or the register opens again after closing on
// one.
TEST_F(CadastrosPequenosTela, UmaFormaDaEmpresaSeSalvaDepoisDasDoSistema)
{
    naOutraEstacao(QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (9701, 'CARTAO DA LOJA')"));
    for (const bool reaberto : {false, true}) {
        SCOPED_TRACE(reaberto ? "opened again" : "same window");
        auto* tela = qobject_cast<TfrmCadastroFormasPagamento*>(abreMenu("Tabelas", "Formas de Pagamento"));
        ASSERT_NE(tela, nullptr) << avisos().toStdString();
        auto* ds = tela->dsPadrao->dataSet();
        tecla(tela->edDescricao, Qt::Key_F7);
        ds->fetchAll();
        ASSERT_TRUE(ds->locate(QStringLiteral("ID_TP_PAGTO"), -1));
        QApplication::processEvents();
        ASSERT_FALSE(mw->bttSalvar->isVisible());
        if (reaberto) {
            fecha();
            tela = qobject_cast<TfrmCadastroFormasPagamento*>(abreMenu("Tabelas", "Formas de Pagamento"));
            ASSERT_NE(tela, nullptr);
            ds = tela->dsPadrao->dataSet();
            tecla(tela->edDescricao, Qt::Key_F7);
            ds->fetchAll();
        }
        ASSERT_TRUE(ds->locate(QStringLiteral("ID_TP_PAGTO"), 9701));
        QApplication::processEvents();
        EXPECT_FALSE(tela->edDescricao->isReadOnly());
        const QString nome = reaberto ? QStringLiteral("CARTAO DA LOJA 2") : QStringLiteral("CARTAO DA LOJA 1");
        tela->edDescricao->setFocus();
        tela->edDescricao->selectAll();
        QTest::keyClicks(tela->edDescricao, nome);
        QApplication::processEvents();
        ASSERT_EQ(ds->state(), DataSetState::Edit) << avisos().toStdString();
        EXPECT_TRUE(mw->bttSalvar->isVisible());
        EXPECT_TRUE(mw->bttSalvar->isEnabled());
        EXPECT_TRUE(mw->bttCancelar->isVisible());
        foto(QStringLiteral("formas-pagamento-empresa"));
        tecla(tela->edDescricao, Qt::Key_F3);
        EXPECT_EQ(ds->state(), DataSetState::Browse) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select DS_TP_PAGTO from FIX_TP_PAGTO where ID_TP_PAGTO = 9701")), nome);
        EXPECT_TRUE(mw->bttExcluir->isVisible());
        fecha();
    }
}

}  // namespace cadastros_pequenos_tela
