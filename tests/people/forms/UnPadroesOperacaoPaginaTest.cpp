/*
 * Tests the pages of the person register that hold a person's defaults for commerce, transport,
 * finance, payments, services, taxes, commission and contract. The fixture commits its lists, a
 * motive, two services and eight persons once for the suite, and each test opens a person of its
 * own, since saved values stay in the shared database. The usual path is abrePessoa(), then
 * abreGrupo() to show and unlock a page, then digita() or escolhe(), then salva(), and last
 * gravado(), which reads a column back. gravado() asks for the person abrePessoa() remembered, so
 * it needs that call first.
 */
#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "platform/core/Messages.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Returns the first column of the first row as text. It reads in a transaction of its own, so a
// change the form has not committed is not seen. No row, null and blank all give an empty string.
// Numbers come in the field's text form, with a decimal comma and no trailing zeros: 85.50 reads
// "85,5".
QString umPadroes(const QString& sql)
{
    auto& c = shared::mainConnection();
    platform::db::Transaction tr(&c.IBDezeridi);
    platform::db::Query q(&c.IBDezeridi, &tr);
    q.setSql(sql);
    q.open();
    const QString v = q.eof() || q.field(0).isNull() ? QString() : q.field(0).asString().trimmed();
    q.close();
    tr.commit();
    return v;
}

// Person 81 with a history of its own and no due day; motive 5 with a
// history, a due day and a value; services 7 (valued) and 8 (value 0);
// the electronic payment types and entry forms of the bank lists.
class PadroesOperacaoPagina : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("padroes-operacao"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        // Lists that belong to the payment files; created here when this
        // database has not got them yet.
        testsupport::execute({
            "recreate table FIX_EDI_TP_PAGTO (ID_EDI_TP_PAGTO integer not null primary key, DS_EDI_TP_PAGTO varchar(60))",
            "recreate table FIX_EDI_FORMA_PAGTO (ID_EDI_FORMA_PAGTO integer not null primary key, DS_EDI_FORMA_PAGTO varchar(60))",
            "recreate table TAB_EDI_FINALIDADE_DOC (ID_EDI_FINALIDADE_DOC integer not null primary key, "
            "DS_EDI_FINALIDADE_DOC varchar(60))",
            "recreate table TAB_EDI_FINALIDADE_TED (ID_EDI_FINALIDADE_TED integer not null primary key, "
            "DS_EDI_FINALIDADE_TED varchar(60))",
        });
        // The new tables have to be committed before rows can go into them, because Firebird makes
        // a created table usable at the commit.
        shared::mainConnection().IBTransaction.commit();
        QStringList linhas;
        for (int t : {20, 21, 22, 30})
            linhas << QStringLiteral("insert into FIX_EDI_TP_PAGTO values (%1, 'Tipo %1')").arg(t);
        // The payment test counts these 17 keys when no type is chosen. It expects type 22 to
        // narrow them to 16, 17 and 18, and type 20 to twelve others; 11 and 50 are in neither
        // list, so a filter that lets too much through shows.
        for (int f : {1, 2, 3, 5, 6, 7, 10, 11, 13, 16, 17, 18, 30, 31, 41, 43, 50})
            linhas << QStringLiteral("insert into FIX_EDI_FORMA_PAGTO values (%1, 'Forma %1')").arg(f);
        linhas << QStringList{
            "insert into TAB_EDI_FINALIDADE_DOC values (1, 'Credito em conta')",
            "insert into TAB_EDI_FINALIDADE_TED values (1, 'Pagamento de impostos')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, DS_HISTORICO, "
            "VL_BRUTO_DOCUMENTO, DIA_VENCIMENTO) values (5, 'ALUGUEL', 1, 'Aluguel do mes', 1234.56, 10)",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE, VL_SERVICO, "
            "TX_COMPLEMENTAR) values (7, 'S7', 'Manutencao', 'Manutencao mensal', 1, 'UN', 250.1234, 'Inclui visita')",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE, VL_SERVICO) "
            "values (8, 'S8', 'Consulta', 'Consulta', 1, 'UN', 0)",
        };
        // One person for each test, as the suite shares its database.
        for (int id : {81, 82, 83, 84, 85, 86, 87, 88})
            linhas << QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, "
                                     "DS_HISTORICO, VL_UNITARIO) values (%1, 'C%1', 'Pessoa %1', 'P%1', 'S', "
                                     "'Meu historico', 12.5)")
                          .arg(id);
        // The first evaluation gets a name and the second none, so the test of the labels sees
        // both the firm's name and the default caption.
        linhas << QStringLiteral("update TAB_PARAMETRO set NM_AVALIACAO_1 = 'Pontualidade' where ID_PARAMETRO = 1");
        testsupport::execute(linhas);
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPeopleForms();
        DmDezeridi = new TDmDezeridi;
        people::InstalaRegrasPessoa(*DmDezeridi);
        dmLookUp = new TdmLookUp;
        mostra();
    }
    // Writes the search, such as "ID_PESSOA,81", into the main window before the form opens, so
    // the form comes up on that person; the last check makes sure it did. The id is kept for
    // gravado(). A failed ASSERT here leaves this helper only, and the test goes on.
    void abrePessoa(int id)
    {
        pessoa = id;
        mw->ProcuraRegistro = QStringLiteral("ID_PESSOA,%1").arg(id);
        tela = abre(QStringLiteral("TfrmCadastroPessoas"));
        ASSERT_NE(tela, nullptr);
        ASSERT_EQ(DmDezeridi->IBQ_Pessoas.fieldValue(QStringLiteral("ID_PESSOA")).toInt(), id);
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }

    // Shows the group and unlocks it.
    void abreGrupo(const QString& grupo)
    {
        // Two buttons are needed: the first shows the page, which is still locked, and the second
        // unlocks it. The second one's name has a space before the group, as in "btnAlterar (4A)
        // Financeiro".
        auto* botao = tela->findChild<QToolButton*>(QStringLiteral("btn") + grupo);
        ASSERT_NE(botao, nullptr) << grupo.toStdString();
        clica(botao);
        auto* alterar = tela->findChild<QPushButton*>(QStringLiteral("btnAlterar ") + grupo);
        ASSERT_NE(alterar, nullptr) << grupo.toStdString();
        clica(alterar);
    }
    // Takes the full object name and not a column, because some widgets have names of their own,
    // such as "lkEDI_TP_PAGTO".
    template <typename T>
    T* campo(const QString& nome)
    {
        T* w = tela->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    // Sets the text in one go and emits the two signals Qt sends for a user's typing, since
    // setText() emits neither. setText() also works on a read-only field, so a test that cares
    // about the lock has to check isReadOnly() itself.
    static void digita(QLineEdit* ed, const QString& texto)
    {
        ed->setText(texto);
        emit ed->textEdited(texto);
        emit ed->editingFinished();
    }
    // Keys are compared as text, so the int 22 matches an item holding the same number in another
    // type, and items without data are passed over. An invalid key means nothing chosen: i starts
    // at 0, the loop is skipped and the first item, the blank one, is taken. Otherwise i starts at
    // -1 and stays so if the key is not listed, which stops the helper.
    static void escolhe(QComboBox* combo, const QVariant& chave)
    {
        int i = chave.isValid() ? -1 : 0;
        for (int j = 0; j < combo->count() && i < 0; ++j)
            if (combo->itemData(j).isValid() && combo->itemData(j).toString() == chave.toString())
                i = j;
        ASSERT_GE(i, 0) << combo->objectName().toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    static QList<int> chaves(QComboBox* combo)
    {
        QList<int> r;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemData(i).isValid())
                r << combo->itemData(i).toInt();
        return r;
    }
    void salva() { clica(mw->bttSalvar); }
    QString gravado(const char* coluna)
    {
        return umPadroes(QStringLiteral("select %1 from CAD_PESSOA where ID_PESSOA = %2").arg(QLatin1String(coluna)).arg(pessoa));
    }

    QWidget* tela = nullptr;
    int pessoa = 0;
};

TEST_F(PadroesOperacaoPagina, CamposDasPaginasDigitadosESalvos)
{
    abrePessoa(81);
    // The typed and the stored text differ where a number is parsed: "85,50" comes back as "85,5",
    // and "1.500,25" loses the point that groups the thousands and comes back as "1500,25". Codes
    // made of digits come back as typed.
    const struct {
        const char* grupo;
        const char* coluna;
        const char* digitado;
        const char* gravado;
    } casos[] = {
        {"(2E) Operações Comerciais", "DS_PLACA_VEICULO", "ABC1D23", "ABC1D23"},
        {"(3D) Transportador", "VL_FRETE_TONELADA", "85,50", "85,5"},
        {"(3D) Transportador", "CD_RNTRC", "12345678", "12345678"},
        {"(4A) Financeiro", "DS_HISTORICO", "Mensalidade", "Mensalidade"},
        {"(4A) Financeiro", "DIA_VENCIMENTO", "15", "15"},
        {"(4A) Financeiro", "VL_DOCUMENTO", "1.500,25", "1500,25"},
        {"(4A) Financeiro", "TX_INSTRUCOES_PAGTO", "Depositar", "Depositar"},
        {"(4B) Pagamentos", "CD_EDI_BANCO", "341", "341"},
        {"(4B) Pagamentos", "CD_EDI_CONTA", "123456", "123456"},
        {"(4C) Serviços", "DS_SERVICO_NF", "Suporte", "Suporte"},
        {"(4C) Serviços", "QT_SERVICO", "2,5", "2,5"},
    };
    // A group is opened when it differs from that of the row before, so the rows of one group have
    // to stand together to be unlocked once.
    QString aberto;
    for (const auto& c : casos) {
        const QString grupo = QString::fromUtf8(c.grupo);
        if (grupo != aberto) {
            abreGrupo(grupo);
            aberto = grupo;
        }
        QLineEdit* ed = campo<QLineEdit>(grupo + QLatin1Char('|') + QLatin1String(c.coluna));
        ASSERT_NE(ed, nullptr);
        EXPECT_FALSE(ed->isReadOnly()) << c.coluna;
        digita(ed, QString::fromUtf8(c.digitado));
    }
    salva();
    EXPECT_EQ(DmDezeridi->IBQ_Pessoas.state(), platform::db::DataSetState::Browse);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        EXPECT_EQ(gravado(c.coluna), QString::fromUtf8(c.gravado));
    }
}

TEST_F(PadroesOperacaoPagina, ListasDeEscolhaGravamAChaveEUmaFormaServeAsDuasPaginas)
{
    abrePessoa(83);
    abreGrupo(QStringLiteral("(4A) Financeiro"));
    auto* formaFinanceiro = campo<QComboBox>(QStringLiteral("(4A) Financeiro|ID_TP_PAGTO"));
    auto* formaComercial = campo<QComboBox>(QStringLiteral("(2E) Operações Comerciais|ID_TP_PAGTO"));
    ASSERT_TRUE(formaFinanceiro && formaComercial);
    ASSERT_GT(formaFinanceiro->count(), 1);
    const QVariant forma = formaFinanceiro->itemData(1);
    escolhe(formaFinanceiro, forma);
    // Both combos show ID_TP_PAGTO, so the one on the page that was not opened follows at once,
    // before the save.
    EXPECT_EQ(formaComercial->currentData(), forma);

    // The CT-e operation type by code and by name are one field.
    abreGrupo(QStringLiteral("(3D) Transportador"));
    auto* porCodigo = campo<QComboBox>(QStringLiteral("RxDBLookupCombo1"));
    auto* porNome = campo<QComboBox>(QStringLiteral("RxDBLookupCombo2"));
    ASSERT_TRUE(porCodigo && porNome);
    // The fixture does not fill these lists, so they may hold the blank item alone; then there is
    // nothing to choose and this part is passed over.
    if (porCodigo->count() > 1) {
        escolhe(porCodigo, porCodigo->itemData(1));
        EXPECT_EQ(porNome->currentData(), porCodigo->itemData(1));
        // The link works both ways: clearing the list by name puts the list by code on its blank
        // item.
        escolhe(porNome, QVariant());
        EXPECT_EQ(porCodigo->currentIndex(), 0);
    }
    salva();
    EXPECT_EQ(gravado("ID_TP_PAGTO"), forma.toString());
}

TEST_F(PadroesOperacaoPagina, TipoEFormaDePagamentoEletronico)
{
    abrePessoa(84);
    abreGrupo(QStringLiteral("(4B) Pagamentos"));
    auto* tipo = campo<QComboBox>(QStringLiteral("lkEDI_TP_PAGTO"));
    auto* forma = campo<QComboBox>(QStringLiteral("lkEDIFormaPagto"));
    auto* receita = campo<QLineEdit>(QStringLiteral("(4B) Pagamentos|CD_EDI_RECEITA"));
    auto* referencia = campo<QLineEdit>(QStringLiteral("(4B) Pagamentos|NO_EDI_REFERENCIA"));
    auto* doc = campo<QComboBox>(QStringLiteral("(4B) Pagamentos|ID_EDI_FINALIDADE_DOC"));
    auto* ted = campo<QComboBox>(QStringLiteral("(4B) Pagamentos|ID_EDI_FINALIDADE_TED"));
    ASSERT_TRUE(tipo && forma && receita && referencia && doc && ted);
    // No type yet: every form, nothing of the special editors.
    EXPECT_EQ(chaves(forma).size(), 17);
    EXPECT_FALSE(receita->isEnabled());

    escolhe(tipo, 22);
    EXPECT_EQ(chaves(forma), (QList<int>{16, 17, 18}));
    EXPECT_TRUE(receita->isEnabled());
    EXPECT_TRUE(referencia->isEnabled());
    EXPECT_FALSE(doc->isEnabled());
    EXPECT_FALSE(ted->isEnabled());
    // Typed while the field is open. Type 20 closes the field next, but the value is kept, and the
    // save below still stores it as "2089".
    digita(receita, QStringLiteral("2089"));

    escolhe(tipo, 20);
    EXPECT_EQ(chaves(forma), (QList<int>{1, 2, 3, 5, 6, 7, 10, 13, 30, 31, 41, 43}));
    EXPECT_FALSE(receita->isEnabled());
    EXPECT_FALSE(referencia->isEnabled());
    // With type 20 the form decides which purpose list opens: 3 opens the DOC one, 41 and 43 the
    // TED one, and 1 neither. The order matters too, as a step has to close what the one before
    // opened: from 3 to 41, doc closes while ted opens.
    const struct {
        int forma;
        bool doc, ted;
    } formas[] = {{3, true, false}, {41, false, true}, {43, false, true}, {1, false, false}};
    for (const auto& f : formas) {
        SCOPED_TRACE(f.forma);
        escolhe(forma, f.forma);
        EXPECT_EQ(doc->isEnabled(), f.doc);
        EXPECT_EQ(ted->isEnabled(), f.ted);
    }
    escolhe(forma, 3);
    salva();
    EXPECT_EQ(gravado("ID_EDI_TP_PAGTO"), QStringLiteral("20"));
    EXPECT_EQ(gravado("ID_EDI_FORMA_PAGTO"), QStringLiteral("3"));
    EXPECT_EQ(gravado("CD_EDI_RECEITA"), QStringLiteral("2089"));

    // Shown again on the stored row: the list and the editors follow it.
    clica(tela->findChild<QToolButton*>(QStringLiteral("btn(4B) Pagamentos")));
    EXPECT_EQ(forma->currentData().toInt(), 3);
    EXPECT_TRUE(doc->isEnabled());

    // Clearing the type clears the entry form.
    clica(tela->findChild<QPushButton*>(QStringLiteral("btnAlterar (4B) Pagamentos")));
    escolhe(tipo, QVariant());
    EXPECT_FALSE(doc->isEnabled());
    salva();
    // A null column reads as an empty string here, so these two lines show that both keys were
    // removed.
    EXPECT_EQ(gravado("ID_EDI_TP_PAGTO"), QString());
    EXPECT_EQ(gravado("ID_EDI_FORMA_PAGTO"), QString());
}

TEST_F(PadroesOperacaoPagina, MotivoEServicoPreenchemSoOQueEstaVazio)
{
    abrePessoa(82);
    abreGrupo(QStringLiteral("(4A) Financeiro"));
    auto* motivo = campo<QComboBox>(QStringLiteral("lkMotivoMovimento"));
    auto* historico = campo<QLineEdit>(QStringLiteral("(4A) Financeiro|DS_HISTORICO"));
    auto* dia = campo<QLineEdit>(QStringLiteral("(4A) Financeiro|DIA_VENCIMENTO"));
    ASSERT_TRUE(motivo && historico && dia);
    // Motive 5 brings the history "Aluguel do mes", day 10 and the value 1234.56. The person
    // already has "Meu historico", so that stays, while the empty due day takes 10. The document
    // value is filled as well, which is seen after the save as "1234,56".
    escolhe(motivo, 5);
    EXPECT_EQ(historico->text(), QStringLiteral("Meu historico"));
    EXPECT_EQ(dia->text(), QStringLiteral("10"));

    abreGrupo(QStringLiteral("(4C) Serviços"));
    auto* servico = campo<QComboBox>(QStringLiteral("RxDBLkpServicos"));
    auto* unitario = campo<QLineEdit>(QStringLiteral("(4C) Serviços|VL_UNITARIO"));
    auto* descricao = campo<QLineEdit>(QStringLiteral("(4C) Serviços|DS_SERVICO_NF"));
    ASSERT_TRUE(servico && unitario && descricao);
    // A service of value 0 leaves the unit value; its description fills the empty one.
    escolhe(servico, 8);
    EXPECT_EQ(descricao->text(), QStringLiteral("Consulta"));
    salva();
    EXPECT_EQ(gravado("DS_HISTORICO"), QStringLiteral("Meu historico"));
    EXPECT_EQ(gravado("DIA_VENCIMENTO"), QStringLiteral("10"));
    EXPECT_EQ(gravado("VL_DOCUMENTO"), QStringLiteral("1234,56"));
    EXPECT_EQ(gravado("ID_SERVICO"), QStringLiteral("8"));
    EXPECT_EQ(gravado("VL_UNITARIO"), QStringLiteral("12,5"));
    EXPECT_EQ(gravado("DS_SERVICO_NF"), QStringLiteral("Consulta"));
}

}  // namespace

namespace {

// The withholdings, the further commissioned persons, the driver's and the
// contract's notes and the contract's value type are typed on their groups
// and stored with the person; the overall potential is the save's alone, and
// the evaluations carry the names the firm gave them.
TEST_F(PadroesOperacaoPagina, TributacaoComissaoEContratoDigitadosESalvos)
{
    abrePessoa(85);
    const struct {
        const char* grupo;
        const char* coluna;
        const char* digitado;
        const char* gravado;
    } casos[] = {
        {"(2B) Tributação", "VL_MIN_RET_PCCS", "10,00", "10"},
        {"(2B) Tributação", "PO_RETENCAO_PIS", "0,65", "0,65"},
        {"(2B) Tributação", "PO_RETENCAO_CSLL", "1", "1"},
        {"(2F) Comissão de Venda", "PO_COMISSAO3", "1,5", "1,5"},
        // A note longer than a short text's twenty characters is kept whole.
        {"(3C) Motorista", "TX_OBS_CNH", "Categoria E desde 2020, sem restrições", "Categoria E desde 2020, sem restrições"},
        {"(4D) Contrato", "DS_OBSERVACAO_CONTRATO", "Reajuste anual", "Reajuste anual"},
    };
    QString aberto;
    // Unlocks the group if it is not the open one and returns the prefix of its field names. It is
    // called inside the name expression, so the page is opened before campo() looks for the field.
    // Going back to a group left earlier, as with "(2F)" below, clicks its buttons again.
    const auto abre = [&](const char* g) {
        const QString grupo = QString::fromUtf8(g);
        if (grupo != aberto) {
            abreGrupo(grupo);
            aberto = grupo;
        }
        return grupo + QLatin1Char('|');
    };
    for (const auto& c : casos) {
        QLineEdit* ed = campo<QLineEdit>(abre(c.grupo) + QLatin1String(c.coluna));
        ASSERT_NE(ed, nullptr);
        EXPECT_FALSE(ed->isReadOnly()) << c.coluna;
        digita(ed, QString::fromUtf8(c.digitado));
    }
    auto* comissionado = campo<QComboBox>(abre("(2F) Comissão de Venda") + QStringLiteral("ID_COMISSIONADO3"));
    ASSERT_NE(comissionado, nullptr);
    escolhe(comissionado, 81);
    auto* adicional = campo<QCheckBox>(abre("(2F) Comissão de Venda") + QStringLiteral("ST_COMIISAO_AD3"));
    ASSERT_NE(adicional, nullptr);
    adicional->click();
    auto* tipoValor = campo<QComboBox>(abre("(4D) Contrato") + QStringLiteral("TP_VALOR_CONTRATO"));
    ASSERT_NE(tipoValor, nullptr);
    escolhe(tipoValor, QStringLiteral("A"));

    const QString perfil = abre("(2D) Perfil Comercial");
    auto* geral = campo<QLineEdit>(perfil + QStringLiteral("VL_AVALIACAO_GERAL"));
    ASSERT_NE(geral, nullptr);
    // abre() has just unlocked the group, yet this field stays closed.
    EXPECT_TRUE(geral->isReadOnly());
    auto* avaliacao1 = campo<QLineEdit>(perfil + QStringLiteral("VL_AVALIACAO_1"));
    ASSERT_NE(avaliacao1, nullptr);
    // The captions are reached through the form layout, which pairs a field with its label, so a
    // name shown beside the wrong evaluation is caught.
    auto* form = qobject_cast<QFormLayout*>(avaliacao1->parentWidget()->layout());
    ASSERT_NE(form, nullptr);
    auto* rotulo = qobject_cast<QLabel*>(form->labelForField(avaliacao1));
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), QStringLiteral("Pontualidade:"));
    auto* rotulo2 = qobject_cast<QLabel*>(form->labelForField(campo<QLineEdit>(perfil + QStringLiteral("VL_AVALIACAO_2"))));
    ASSERT_NE(rotulo2, nullptr);
    EXPECT_EQ(rotulo2->text(), QStringLiteral("Avaliação 2:"));

    // "Calcular o potencial de venda" saves the person.
    auto* calcular = campo<QPushButton>(QStringLiteral("btnCalcularPotencial"));
    ASSERT_NE(calcular, nullptr);
    EXPECT_TRUE(calcular->isEnabled());
    // There is no salva() in this test: this button has to store what was typed above, and Browse
    // shows that the save went through.
    clica(calcular);
    EXPECT_EQ(DmDezeridi->IBQ_Pessoas.state(), platform::db::DataSetState::Browse);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        EXPECT_EQ(gravado(c.coluna), QString::fromUtf8(c.gravado));
    }
    EXPECT_EQ(gravado("ID_COMISSIONADO3"), QStringLiteral("81"));
    EXPECT_EQ(gravado("ST_COMIISAO_AD3"), QStringLiteral("S"));
    EXPECT_EQ(gravado("TP_VALOR_CONTRATO"), QStringLiteral("A"));
}

}  // namespace

namespace {

// The price option is one of the commercial defaults: it sits on "(2E)",
// is locked with that page, and a choice alone is saved.
TEST_F(PadroesOperacaoPagina, OpcaoDePrecoNaPaginaComercialTravadaComElaESalvaSozinha)
{
    abrePessoa(86);
    auto* cadastro = qobject_cast<TfrmCadastroPessoas*>(tela);
    ASSERT_NE(cadastro, nullptr);
    QComboBox* opcao = cadastro->cbOpcaoPreco;
    TfrmCadastroPessoas::Grupo* g = cadastro->grupo(QStringLiteral("(2E) Operações Comerciais"));
    ASSERT_TRUE(opcao && g);
    EXPECT_TRUE(g->conteudo->isAncestorOf(opcao)) << "on the commercial-defaults page";
    EXPECT_FALSE(cadastro->findChild<QWidget*>(QStringLiteral("TabSheet1"))->isAncestorOf(opcao));

    clica(tela->findChild<QToolButton*>(QStringLiteral("btn(2E) Operações Comerciais")));
    // A combo box has no read-only state, so the lock takes away its mouse and its focus instead.
    EXPECT_TRUE(opcao->testAttribute(Qt::WA_TransparentForMouseEvents)) << "locked with the page";
    EXPECT_EQ(opcao->focusPolicy(), Qt::NoFocus);
    clica(tela->findChild<QPushButton*>(QStringLiteral("btnAlterar (2E) Operações Comerciais")));
    EXPECT_FALSE(opcao->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Unlocking alone must not put the person in edit; only then does the Edit state below come
    // from the choice.
    ASSERT_EQ(DmDezeridi->IBQ_Pessoas.state(), platform::db::DataSetState::Browse);
    opcao->setCurrentIndex(1);
    emit opcao->activated(1);
    EXPECT_EQ(DmDezeridi->IBQ_Pessoas.state(), platform::db::DataSetState::Edit) << "the choice puts the person in edit";
    salva();
    EXPECT_EQ(gravado("CD_OP_PRECO_PRODUTO"), QStringLiteral("1"));
}

// The plate of the commercial defaults is checked as the user leaves it and
// again by Salvar: an invalid plate is never stored.
TEST_F(PadroesOperacaoPagina, PlacaInvalidaRecusadaAoSairEAoSalvar)
{
    abrePessoa(87);
    abreGrupo(QStringLiteral("(2E) Operações Comerciais"));
    auto* placa = campo<QLineEdit>(QStringLiteral("(2E) Operações Comerciais|DS_PLACA_VEICULO"));
    ASSERT_NE(placa, nullptr);
    // A plate is three letters, a digit, a letter or digit, and two digits. "AB12" is too short,
    // "ABC-123" has a hyphen and "1BC1234" starts with a digit; the last two follow the older and
    // the newer pattern.
    const struct {
        const char* digitado;
        bool aceita;
    } casos[] = {{"AB12", false}, {"ABC-123", false}, {"1BC1234", false}, {"ABC1234", true}, {"ABC1D23", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        platform::ui::Script::clearShown();
        digita(placa, QString::fromLatin1(c.digitado));
        EXPECT_EQ(testsupport::mensagens().contains(QStringLiteral("Placa inválida")), !c.aceita)
            << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
        // The messages are cleared a second time, so the one expected below comes from the save
        // and not from leaving the field.
        platform::ui::Script::clearShown();
        salva();
        if (c.aceita) {
            EXPECT_EQ(gravado("DS_PLACA_VEICULO"), QString::fromLatin1(c.digitado));
        } else {
            EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Placa inválida")));
            // A refused save leaves the person in edit, so the edit is cancelled and the page
            // unlocked again before the next plate.
            EXPECT_NE(DmDezeridi->IBQ_Pessoas.state(), platform::db::DataSetState::Browse);
            EXPECT_NE(gravado("DS_PLACA_VEICULO"), QString::fromLatin1(c.digitado));
            clica(mw->bttCancelar);
            abreGrupo(QStringLiteral("(2E) Operações Comerciais"));
        }
    }
}

}  // namespace

namespace {

// At 1366×768 the register fits the main window, and the commercial
// defaults' page fits the register: nothing is cut or needs a sideways scroll.
TEST_F(PadroesOperacaoPagina, PaginaComercialCabeNaJanelaDe1366)
{
    // The size is set and the events are processed before the register opens, so the register is
    // laid out for this window size from the start.
    mw->show();
    mw->resize(1366, 768);
    QApplication::processEvents();
    abrePessoa(88);
    auto* cadastro = qobject_cast<TfrmCadastroPessoas*>(tela);
    TfrmCadastroPessoas::Grupo* g = cadastro->grupo(QStringLiteral("(2E) Operações Comerciais"));
    ASSERT_NE(g, nullptr);
    // Finds the tab that holds the page by its contents, so the test does not depend on the tab
    // order.
    for (int i = 0; i < cadastro->pc->count(); ++i)
        if (cadastro->pc->widget(i)->isAncestorOf(g->pagina))
            cadastro->pc->setCurrentIndex(i);
    abreGrupo(QStringLiteral("(2E) Operações Comerciais"));
    // Lets the layouts settle, as sizes read before the pending events have run could be stale.
    QApplication::processEvents();
    ASSERT_TRUE(g->conteudo->isVisible());
    const QRect area = mw->mdiArea->viewport()->rect();
    // The form sits in a window of the MDI area. That window's geometry is relative to the
    // viewport, so it can be compared with the viewport's own rectangle.
    QWidget* janela = tela->parentWidget();
    EXPECT_TRUE(area.contains(janela->geometry())) << "the register inside the main window";
    auto* rolagem = tela->findChild<QScrollArea*>(g->nome + QStringLiteral("|rolagem"));
    ASSERT_NE(rolagem, nullptr);
    // The page can shrink down to its minimum width, so a minimum no wider than the viewport needs
    // no sideways scrolling; the hidden scroll bar confirms it for the layout on screen.
    EXPECT_LE(g->conteudo->minimumSizeHint().width(), rolagem->viewport()->width()) << "no sideways scroll";
    EXPECT_FALSE(rolagem->horizontalScrollBar()->isVisible());
}

}  // namespace
