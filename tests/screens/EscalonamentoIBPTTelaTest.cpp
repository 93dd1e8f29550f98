#include "finance/forms/UnConsultaComissaoEscalonada.h"
#include "shared/UnDatas.h"
#include "finance/forms/UnTabelaEscalonamentoComissao.h"
#include "fiscal/UnAtualizaIBPT.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/forms/UnTabelaCodigosNCMNBS.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnSegredo.h"
#include "shared/UnWeb.h"
#include "support/FakeWebServer.h"
#include "support/TestDatabase.h"

#include <QToolButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace escalonamento_ibpt_tela {

// The escalated commission tables and month, and the IBPT tax table and its
// update, reached from their menu entries on a new installation's database
// and used by keyboard at 1366x768.
class EscalonamentoIBPTTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("escalonamento-ibpt"); }
    // Each case on a database of its own: the bands of one case are
    // listed whole by another, and the update reads the companies.
    bool bancoPorCaso() const override { return true; }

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
        if (auto* s = qobject_cast<QSpinBox*>(alvo))
            s->selectAll();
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
    // A band typed in the band form: F2, the end, the percentage, F3.
    void faixa(TfrmTabelaEscalonamentoComissaoFaixaValor* f, const QString& fim, const QString& po)
    {
        auto* editorFim = f->findChild<QLineEdit*>(QStringLiteral("VL_FAIXA_VALOR_FINAL"));
        ASSERT_NE(editorFim, nullptr);
        tecla(editorFim, Qt::Key_F2);
        ASSERT_EQ(f->dsPadrao->dataSet()->state(), DataSetState::Insert) << avisos().toStdString();
        if (fim.isEmpty())
            tecla(f->btnUltimaFaixa, Qt::Key_Space);
        else
            digita(editorFim, fim);
        digita(f->findChild<QLineEdit*>(QStringLiteral("PO_COMISSAO")), po);
        tecla(editorFim, Qt::Key_F3);
    }
};

TEST_F(EscalonamentoIBPTTela, TabelaEFaixasPeloTeclado)
{
    auto* tabela = qobject_cast<TfrmTabelaEscalonamentoComissao*>(
        abreMenu("Produtos e Serviços", "Comissão de Venda|Tabelas de Escalonamento de Comissão"));
    ASSERT_NE(tabela, nullptr) << avisos().toStdString();
    auto* nome = tabela->findChild<QLineEdit*>(QStringLiteral("DBEdit1"));
    ASSERT_NE(nome, nullptr);
    tecla(nome, Qt::Key_F2);
    // Not saved yet: no bands can be kept.
    EXPECT_FALSE(tabela->btnIncluir->isEnabled());
    EXPECT_FALSE(tabela->btnAlterar->isEnabled());
    digita(nome, QStringLiteral("VENDEDORES"));
    foto(QStringLiteral("1-tabela"));
    tecla(nome, Qt::Key_F3);
    ASSERT_EQ(tabela->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos().toStdString();
    EXPECT_TRUE(tabela->btnIncluir->isEnabled());
    EXPECT_FALSE(tabela->btnAlterar->isEnabled());
    tecla(tabela->btnIncluir, Qt::Key_Space);
    auto* faixas = qobject_cast<TfrmTabelaEscalonamentoComissaoFaixaValor*>(mw->ActiveMDIChild());
    ASSERT_NE(faixas, nullptr) << avisos().toStdString();
    EXPECT_FALSE(tabela->isEnabled());
    faixa(faixas, QStringLiteral("1000,00"), QStringLiteral("1,00"));
    faixa(faixas, QString(), QStringLiteral("3,00"));
    faixa(faixas, QStringLiteral("500,00"), QStringLiteral("0,50"));
    foto(QStringLiteral("2-faixas"));
    // The same end again is refused where it is saved.
    platform::ui::Script::clearShown();
    faixa(faixas, QStringLiteral("500,00"), QStringLiteral("9,00"));
    EXPECT_TRUE(avisos().contains(QStringLiteral("Já existe uma faixa com o valor final 500,00"))) << avisos().toStdString();
    tecla(faixas->findChild<QLineEdit*>(QStringLiteral("VL_FAIXA_VALOR_FINAL")), Qt::Key_F6);
    ASSERT_EQ(faixas->dsPadrao->dataSet()->state(), DataSetState::Browse);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(faixas->parentWidget()))
        sub->close();
    testsupport::liberaFechadas();
    QApplication::processEvents();
    EXPECT_TRUE(tabela->isEnabled());
    EXPECT_EQ(segundaEstacao(QStringLiteral(
                  "select list(VL_FAIXA_VALOR || '-' || VL_FAIXA_VALOR_FINAL || ':' || VL_TAMANHO_FAIXA, ' ') from (select * from"
                  " TAB_COMISSAO_ESCALONAMENTO_FAIX order by VL_FAIXA_VALOR_FINAL)")),
              QStringLiteral("0.01-500.00:500.00 500.01-1000.00:500.00 1000.01-999999999.99:999998999.99"));
    EXPECT_EQ(tabela->IBQ_FaixaValorEscalonamento.recordCount(), 3);
    EXPECT_TRUE(tabela->btnAlterar->isEnabled());
    foto(QStringLiteral("3-tabela-com-faixas"));
    fecha();
    EXPECT_TRUE(linhasAvisos().isEmpty()) << linhasAvisos().join(QLatin1Char('\n')).toStdString();
}

// The bands' "Incluir" and "Alterar" follow the group's rights, on every
// activation and record: a group holding the register but not those two
// buttons never gets them; the administrators do.
TEST_F(EscalonamentoIBPTTela, BotoesDasFaixasSeguemODireitoDoGrupo)
{
    testsupport::execute({
        QStringLiteral("insert into TAB_COMISSAO_ESCALONAMENTO (ID_COMISSAO_ESCALONAMENTO, DS_COMISSAO_ESCALONAMENTO) values (1, 'BALCAO')"),
        QStringLiteral("insert into TAB_COMISSAO_ESCALONAMENTO_FAIX (ID_COMISSAO_ESCALONAMENTO_FAIX, ID_COMISSAO_ESCALONAMENTO, VL_FAIXA_VALOR,"
                       " VL_FAIXA_VALOR_FINAL, VL_TAMANHO_FAIXA, PO_COMISSAO) values (1, 1, 0.01, 999999999.99, 999999999.98, 2)"),
        QStringLiteral("insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (9161, 'SEM FAIXAS')"),
        QStringLiteral("insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE) select"
                       " gen_id(GEN_SIS_EVENTO_AUTORIZADO_ID, 1), 9161, c.ID_COMPONENTE from SIS_COMPONENTE c join SIS_FORMULARIO f"
                       " on (f.ID_FORM = c.ID_FORM) where f.NM_FORM = 'frmTabelaEscalonamentoComissao' and f.ID_APLICATIVO = 1"
                       " and c.NM_COMPONENTE not in ('btnIncluir', 'btnAlterar')"),
    });
    shared::mainConnection().IBTransaction.commit();
    const int grupo = mw->grupousuario;
    for (const int g : {9161, grupo}) {
        SCOPED_TRACE(g);
        mw->grupousuario = g;
        auto* tabela = qobject_cast<TfrmTabelaEscalonamentoComissao*>(
            abreMenu("Produtos e Serviços", "Comissão de Venda|Tabelas de Escalonamento de Comissão"));
        ASSERT_NE(tabela, nullptr) << avisos().toStdString();
        auto* nome = tabela->findChild<QLineEdit*>(QStringLiteral("DBEdit1"));
        tecla(nome, Qt::Key_F7);
        ASSERT_FALSE(tabela->dsPadrao->dataSet()->isEmpty()) << avisos().toStdString();
        EXPECT_EQ(tabela->IBQ_FaixaValorEscalonamento.recordCount(), 1);
        const bool pode = g != 9161;
        EXPECT_EQ(tabela->btnIncluir->isEnabled(), pode);
        EXPECT_EQ(tabela->btnAlterar->isEnabled(), pode);
        // The bands refreshed again (a record or an activation): the same.
        tabela->AtualizaFaixasEscalonamento();
        EXPECT_EQ(tabela->btnIncluir->isEnabled(), pode);
        EXPECT_EQ(tabela->btnAlterar->isEnabled(), pode);
        // A double click on the band is "Alterar"'s way in: the same right.
        QTableView* grade = tabela->RxDBGrid3;
        ASSERT_TRUE(grade->isVisible());
        const QRect celula = grade->visualRect(grade->model()->index(0, 0));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        QApplication::processEvents();
        auto* faixas = qobject_cast<TfrmTabelaEscalonamentoComissaoFaixaValor*>(mw->ActiveMDIChild());
        EXPECT_EQ(faixas != nullptr, pode) << avisos().toStdString();
        if (faixas) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(faixas->parentWidget()))
                sub->close();
            testsupport::liberaFechadas();
            QApplication::processEvents();
        }
        fecha();
    }
    mw->grupousuario = grupo;
}

TEST_F(EscalonamentoIBPTTela, MesGeradoEExcluidoPeloTeclado)
{
    naOutraEstacao(QStringLiteral("insert into TAB_COMISSAO_ESCALONAMENTO (ID_COMISSAO_ESCALONAMENTO, DS_COMISSAO_ESCALONAMENTO)"
                                  " values (9401, 'PADRAO')"));
    naOutraEstacao(QStringLiteral("insert into TAB_COMISSAO_ESCALONAMENTO_FAIX (ID_COMISSAO_ESCALONAMENTO_FAIX,"
                                  " ID_COMISSAO_ESCALONAMENTO, VL_FAIXA_VALOR, VL_FAIXA_VALOR_FINAL, VL_TAMANHO_FAIXA, PO_COMISSAO)"
                                  " values (9401, 9401, 0.01, 999999999.99, 999999999.99, 2)"));
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT, ID_COMISSAO_ESCALONAMENTO)"
                                  " values (9402, 'Vendedor Escalonado', 'VENDEDOR ESCALONADO', 'S', 9401)"));
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9405, 'Matriz',"
                                  " 'MATRIZ', 'S')"));
    naOutraEstacao(QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                                  " ID_SUGERIR_COMISSAO, ST_COMISSAO_PAGAR) values (9403, '9403', 'VENDA ESCALONADA', 2, 7, 'S')"));
    const QDate mes = shared::hoje().addMonths(-1);
    naOutraEstacao(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_NAT_OPERACAO, ID_ST_NF, DT_EMISSAO, VL_PRODUTOS,"
                                  " ID_VENDEDOR, ID_EMPRESA, ID_DESTINATARIO_REMETENTE) values (9404, 9403, 3, '%1', 250, 9402, 9405, 9405)")
                       .arg(QDate(mes.year(), mes.month(), 10).toString(Qt::ISODate)));

    auto* consulta = qobject_cast<TfrmConsultaComissaoEscalonada*>(abreMenu("Comércio", "Comissões das Vendas|Comissões Escalonadas"));
    ASSERT_NE(consulta, nullptr) << avisos().toStdString();
    EXPECT_EQ(consulta->ceMesGerarComissao->value(), mes.month());
    EXPECT_EQ(consulta->ceAnoGerarComissao->value(), mes.year());
    foto(QStringLiteral("4-consulta-vazia"));
    // "2. Ações" by Alt+2.
    tecla(consulta->lkComissionado, Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(consulta->pcConsulta->currentIndex(), 1);
    foto(QStringLiteral("5-acoes"));
    platform::ui::Script::clearShown();
    tecla(consulta->btnGerarComissao, Qt::Key_Space);
    EXPECT_EQ(avisos(), QStringLiteral("Processamento concluído com Sucesso"));
    EXPECT_EQ(consulta->pcConsulta->currentIndex(), 0);
    EXPECT_EQ(consulta->lkComissionado->text(), QStringLiteral("VENDEDOR ESCALONADO"));
    EXPECT_EQ(consulta->edtTabelaAplicada->text(), QStringLiteral("PADRAO"));
    EXPECT_EQ(consulta->IBQ_RegistrosGrid.recordCount(), 1);
    EXPECT_EQ(consulta->findChild<QLineEdit*>(QStringLiteral("VL_TOTAL_COMISSAO"))->text(), QStringLiteral("5,00"));
    foto(QStringLiteral("6-mes-gerado"));
    consulta->ExibeTabela();
    foto(QStringLiteral("7-mes-grade"));
    consulta->ExibeFicha();
    consulta->pcConsulta->setCurrentIndex(1);
    platform::ui::Script::clearShown();
    tecla(consulta->btnExcluirComissao, Qt::Key_Space);
    EXPECT_EQ(avisos(), QStringLiteral("Processamento concluído com Sucesso"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_COMISSAO_ESCALONAMENTO")), QStringLiteral("0"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_COMISSAO_ESCALONAMENTO_VAL")), QStringLiteral("0"));
    fecha();
    EXPECT_TRUE(linhasAvisos().isEmpty()) << linhasAvisos().join(QLatin1Char('\n')).toStdString();
}

TEST_F(EscalonamentoIBPTTela, AtualizacaoDoIBPTAbreOsCodigosSemAliquota)
{
    const QString chave = QDir(pasta).filePath(QStringLiteral("chave.key"));
    shared::setArquivoChaveSegredos(chave);
    testsupport::FakeWebServer servidor;
    shared::setSettingValue(QStringLiteral("IBPT/Endereco"), servidor.base());
    shared::setSettingValue(QStringLiteral("IBPT/CNPJ"), QStringLiteral("11222333000181"));
    naOutraEstacao(QStringLiteral("update TAB_PARAMETRO set DS_TOKEN_IBPT = '%1'").arg(shared::cifraSegredo(QStringLiteral("TK"))));
    naOutraEstacao(QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI, ST_VENDA)"
                                  " values (9501, '9501', 'PRODUTO IBPT', 'UN', '8471.30.12', 'S')"));
    naOutraEstacao(QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI, ST_VENDA)"
                                  " values (9502, '9502', 'PRODUTO SEM TAXA', 'UN', '1234.56.78', 'S')"));
    fiscal::ConfiguracaoIBPT cfg;
    cfg.endereco = servidor.base();
    cfg.token = QStringLiteral("TK");
    cfg.cnpj = QStringLiteral("11222333000181");
    const QString empresa =
        segundaEstacao(QStringLiteral("select first 1 ID_PESSOA from CAD_PESSOA where CT_EMPRESA = 'S' order by ID_PESSOA"));
    const QString uf = empresa.isEmpty() ? QString() : RetornaUFEnderecoPorTipo(empresa.toInt(), QStringLiteral("st_fatura"));
    servidor.set(QStringLiteral("/api/v1/produtos?") + fiscal::ConsultaProdutoIBPT(cfg, QStringLiteral("8471.30.12"), uf.trimmed(), {}),
                 200,
                 "{\"Codigo\": \"84713012\", \"UF\": \"PR\", \"EX\": 0, \"Descricao\": \"X\", \"Nacional\": 13.45, \"Estadual\": 18,"
                 " \"Importado\": 20, \"Municipal\": 0, \"Tipo\": \"0\", \"VigenciaInicio\": \"01/01/2026\", \"VigenciaFim\":"
                 " \"31/12/2026\", \"Chave\": \"26.1.A\", \"Versao\": \"1\", \"Fonte\": \"IBPT\"}");

    auto* atualiza = qobject_cast<TfrmAtualizarTabelaImpostosIBPT*>(
        abreMenu("Produtos e Serviços", "Tabelas Auxiliares|Atualizar Tabela de Impostos do IBPT"));
    ASSERT_NE(atualiza, nullptr) << avisos().toStdString();
    foto(QStringLiteral("8-atualizar-ibpt"));
    platform::ui::Script::clearShown();
    tecla(atualiza->btnConfirmar, Qt::Key_A, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_TRUE(avisos().contains(QStringLiteral("Alguns códigos NCM e/ou NBS não foram encontrados"))) << avisos().toStdString();
    // The register opened on the codes without rates.
    auto* registro = qobject_cast<TfrmTabelaCodigosNCMNBS*>(mw->ActiveMDIChild());
    ASSERT_NE(registro, nullptr) << avisos().toStdString();
    ASSERT_EQ(registro->dsPadrao->dataSet()->recordCount(), 1);
    EXPECT_EQ(registro->findChild<QLineEdit*>(QStringLiteral("CD_NCM_NBS"))->text(), QStringLiteral("1234.56.78"));
    EXPECT_EQ(registro->edtTabela->text(), QStringLiteral("Produtos"));
    EXPECT_EQ(registro->mskValidadeTabela->text(), QStringLiteral("31/12/2026"));
    foto(QStringLiteral("9-codigos-sem-aliquota"));
    fecha();

    // The whole table, the Simples percentage typed and saved by keys.
    auto* tabela = qobject_cast<TfrmTabelaCodigosNCMNBS*>(abreMenu("Produtos e Serviços", "Tabelas Auxiliares|Impostos do IBPT"));
    ASSERT_NE(tabela, nullptr) << avisos().toStdString();
    auto* simples = tabela->findChild<QLineEdit*>(QStringLiteral("PO_ALIQ_SIMPLES_NAC"));
    ASSERT_NE(simples, nullptr);
    EXPECT_FALSE(mw->bttIncluir->isVisible());
    tecla(simples, Qt::Key_F7);  // "Todos"
    tabela->dsPadrao->dataSet()->locate(QStringLiteral("CD_NCM_NBS"), QStringLiteral("8471.30.12"));
    tecla(simples, Qt::Key_F3);
    digita(simples, QStringLiteral("4,50"));
    tecla(simples, Qt::Key_F3);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select cast(PO_ALIQ_SIMPLES_NAC * 100 as integer) from TAB_NCM_NBS"
                                            " where CD_NCM_NBS = '8471.30.12'")),
              QStringLiteral("450"))
        << avisos().toStdString();
    foto(QStringLiteral("10-impostos-ibpt"));
    tabela->ExibeTabela();
    foto(QStringLiteral("11-impostos-ibpt-grade"));
    fecha();
    shared::clearSettingValues();
    shared::setArquivoChaveSegredos(QString());
    EXPECT_TRUE(linhasAvisos().isEmpty()) << linhasAvisos().join(QLatin1Char('\n')).toStdString();
}

// A new firm with no IBPT account: "Atualizar" still makes the list of the
// codes its services use, says why no rate was fetched, and opens the
// register on the NBS code, where the rates are typed and saved by keys; a
// second run keeps them.
TEST_F(EscalonamentoIBPTTela, SemOWebserviceAListaDosCodigosRecebeAsAliquotasDigitadas)
{
    shared::clearSettingValues();
    naOutraEstacao(QStringLiteral("update or insert into TAB_GRUPO_SERVICO (ID_GRUPO_SERVICO, NM_GRUPO_SERVICO) values (9520, 'SERVICOS')"));
    naOutraEstacao(QStringLiteral("insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE,"
                                  " CD_NBS) values (9521, 'M1', 'MANUTENCAO', 'MANUTENCAO', 9520, 'UN', '1.2001.10.00')"));
    const auto atualiza = [this] {
        auto* tela = qobject_cast<TfrmAtualizarTabelaImpostosIBPT*>(
            abreMenu("Produtos e Serviços", "Tabelas Auxiliares|Atualizar Tabela de Impostos do IBPT"));
        EXPECT_NE(tela, nullptr) << avisos().toStdString();
        if (!tela)
            return;
        platform::ui::Script::clearShown();
        tecla(tela->btnConfirmar, Qt::Key_A, Qt::AltModifier);
        QTest::qWait(300);
    };
    atualiza();
    EXPECT_TRUE(avisos().contains(QStringLiteral("O webservice do IBPT não está configurado"))) << avisos().toStdString();
    EXPECT_TRUE(avisos().contains(QStringLiteral("campo \"Token do IBPT\""))) << avisos().toStdString();
    EXPECT_TRUE(avisos().contains(QStringLiteral("1 código(s) incluído(s)"))) << avisos().toStdString();
    auto* registro = qobject_cast<TfrmTabelaCodigosNCMNBS*>(mw->ActiveMDIChild());
    ASSERT_NE(registro, nullptr) << avisos().toStdString();
    ASSERT_EQ(registro->dsPadrao->dataSet()->recordCount(), 1);
    EXPECT_EQ(registro->findChild<QLineEdit*>(QStringLiteral("CD_NCM_NBS"))->text(), QStringLiteral("1.2001.10.00"));
    EXPECT_EQ(registro->edtTabela->text(), QStringLiteral("Serviços"));
    auto* nacional = registro->findChild<QLineEdit*>(QStringLiteral("PO_ALIQ_NAC"));
    auto* municipal = registro->findChild<QLineEdit*>(QStringLiteral("PO_ALIQ_MUN"));
    ASSERT_NE(nacional, nullptr);
    ASSERT_NE(municipal, nullptr);
    tecla(nacional, Qt::Key_F3);
    digita(nacional, QStringLiteral("13,45"));
    digita(municipal, QStringLiteral("2"));
    tecla(nacional, Qt::Key_F3);
    foto(QStringLiteral("12-aliquota-nbs-digitada"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select cast(PO_ALIQ_NAC * 100 as integer) || '|' || cast(PO_ALIQ_MUN * 100 as integer)"
                                            " || '|' || CD_TABELA from TAB_NCM_NBS where CD_NCM_NBS = '1.2001.10.00'")),
              QStringLiteral("1345|200|1"))
        << avisos().toStdString();
    fecha();

    // Run again: nothing added, the typed rates kept, nothing to type.
    atualiza();
    EXPECT_TRUE(avisos().contains(QStringLiteral("0 código(s) incluído(s)"))) << avisos().toStdString();
    EXPECT_FALSE(avisos().contains(QStringLiteral("Informe a seguir"))) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) || '|' || cast(max(PO_ALIQ_NAC) * 100 as integer) from TAB_NCM_NBS")),
              QStringLiteral("1|1345"));
    EXPECT_EQ(qobject_cast<TfrmTabelaCodigosNCMNBS*>(mw->ActiveMDIChild()), nullptr);
    fecha();
    EXPECT_TRUE(linhasAvisos().isEmpty()) << linhasAvisos().join(QLatin1Char('\n')).toStdString();
}

}  // namespace escalonamento_ibpt_tela
