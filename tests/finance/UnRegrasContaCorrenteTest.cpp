#include "data/UnDmFinanceiro.h"
#include "shared/UnDatas.h"
#include "finance/UnRegrasContaCorrente.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;
using platform::ui::Script;
using testsupport::dec;

namespace {

// Account 1 (bank 001); movement 10 of 100.00 on 2026-03-10, credit, that
// the receivables 100 (60.00) and 101 (40.00) point to; receivable 102 and
// payable 103 point to nothing.
class ContaCorrente : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        QStringList sql{
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from MOV_CONTA"),
            QStringLiteral("delete from CAD_CONTA"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, 'EMPRESA', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (2, 'CLIENTE', 'N')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO) values (1, 'BANCO', 1, '001')"),
            QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, VL_MOVIMENTO)"
                           " values (10, 1, '2026-03-10', 1, 2, 100.00)"),
        };
        auto documento = [&](int id, int tipo, const char* valor, const char* conta, const char* baixa) {
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                  " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_MOV_CONTA, DT_BAIXA)"
                                  " values (%1, 2, 1, 1, %2, '2026-03-01', '2026-03-10', %3, %3, 1, %4, %5)")
                       .arg(id)
                       .arg(tipo)
                       .arg(QString::fromLatin1(valor), QString::fromLatin1(conta), QString::fromLatin1(baixa));
        };
        documento(100, 2, "60.00", "10", "'2026-03-10'");
        documento(101, 2, "40.00", "10", "'2026-03-10'");
        documento(102, 2, "25.00", "null", "'2026-03-01'");
        documento(103, 1, "25.00", "null", "null");
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
        Script::install();
        dm = std::make_unique<TdmFinanceiro>();
        finance::InstalaRegrasContaCorrente(*dm);
        finance::setServicosMovContaFinanceiro({[this](int id) { reposicionados << id; }});
        for (DataSet* ds : {&dm->IBQ_MOV_CONTA, &dm->IBQ_CAD_CONTA}) {
            ds->open();
            ds->fetchAll();
        }
    }
    void TearDown() override
    {
        finance::setServicosMovContaFinanceiro({});
        finance::setTelaContasCorrentes(nullptr);
        dm.reset();
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    static void poe(DataSet& ds, const char* campo, const QVariant& v) { ds.setFieldValue(QString::fromLatin1(campo), v); }
    static QString campo(const DataSet& ds, const char* nome) { return ds.fieldByName(QString::fromLatin1(nome)).asString(); }
    // What another workstation reads (committed only).
    QString lido(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    QString vinculo(int idFinanceiro)
    {
        return lido(QStringLiteral("select coalesce(ID_MOV_CONTA, -1) from MOV_FINANCEIRO where ID_FINANCEIRO = %1").arg(idFinanceiro));
    }

    // Runs an action; the messages shown, "recusado" appended on an abort.
    template <typename F>
    static QStringList executa(F acao)
    {
        Script::clearShown();
        QStringList r;
        bool recusado = false;
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            recusado = true;
        }
        for (const auto& m : Script::shown())
            r << m.text;
        if (recusado)
            r << QStringLiteral("recusado");
        return r;
    }

    std::unique_ptr<TdmFinanceiro> dm;
    QList<int> reposicionados;
};

TEST_F(ContaCorrente, MovimentoVinculadoGuardaValorDataELado)
{
    auto& m = dm->IBQ_MOV_CONTA;
    ASSERT_TRUE(m.locate(QStringLiteral("ID_MOV_CONTA"), 10));
    const QString valor = QStringLiteral("Existe um Movimento Financeiro gerado.\rAlteraçao não permitida\rAltere o Valor da Baixa no Movimento Financeiro");
    const QString data = QStringLiteral("Existe um Movimento Financeiro gerado.\rAlteraçao não permitida\rAltere a Data da Baixa no Movimento Financeiro");
    struct Caso {
        const char* campo;
        QVariant novo;
        QStringList esperado;
    } casos[] = {
        {"DS_HISTORICO", QStringLiteral("BAIXA"), {}},  // sum 100.00, same date, credit against receipts
        {"VL_MOVIMENTO", QVariant::fromValue(dec("90.00")), {valor, QStringLiteral("recusado")}},
        {"DT_MOVIMENTO", QDate(2026, 3, 11), {data, QStringLiteral("recusado")}},
        {"ID_TP_MOV_CONTA", 1,
         {QStringLiteral("Existe um Recebimento em Movimento Fianceiro gerado.\rO Motivo do Movimento de Conta Corrente deve ser Crédito."),
          QStringLiteral("recusado")}},
        {"ID_TP_MOV_CONTA", 3, {}},  // other kinds are not compared
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        m.edit();
        poe(m, c.campo, c.novo);
        EXPECT_EQ(executa([&] { finance::SalvaMovConta(*dm); }), c.esperado);
        if (!c.esperado.isEmpty())
            m.cancel();
    }
    // A debit (payment side) settling a payable passes; a credit is refused.
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set ID_MOV_CONTA = null where ID_FINANCEIRO = 101"),
                          QStringLiteral("update MOV_FINANCEIRO set ID_MOV_CONTA = 10, ID_TP_MOV_FINANC = 1 where ID_FINANCEIRO = 100"),
                          QStringLiteral("update MOV_FINANCEIRO set VL_BAIXA = 100.00 where ID_FINANCEIRO = 100")});
    shared::mainConnection().IBTransaction.commitRetaining();
    m.edit();
    poe(m, "ID_TP_MOV_CONTA", 2);
    EXPECT_EQ(executa([&] { finance::SalvaMovConta(*dm); }),
              (QStringList{QStringLiteral("Existe um Pagamento em Movimento Fianceiro gerado.\rO Motivo do Movimento de Conta Corrente deve ser Débito."),
                           QStringLiteral("recusado")}));
    poe(m, "ID_TP_MOV_CONTA", 1);
    EXPECT_EQ(executa([&] { finance::SalvaMovConta(*dm); }), QStringList());
}

TEST_F(ContaCorrente, NovoMovimentoDeUmDocumentoLigaOsDoisLadosECopiaAData)
{
    auto& m = dm->IBQ_MOV_CONTA;
    m.insert();
    EXPECT_EQ(m.fieldByName(QStringLiteral("DT_MOVIMENTO")).asDate(), shared::hoje());
    EXPECT_EQ(m.fieldByName(QStringLiteral("DT_EXTRATO")).asDate(), shared::hoje());
    poe(m, "ID_CONTA", 1);
    poe(m, "ID_MOTIVO_CONTA", 1);
    poe(m, "ID_TP_MOV_CONTA", 2);
    poe(m, "DT_MOVIMENTO", QDate(2026, 3, 15));
    poe(m, "VL_MOVIMENTO", QVariant::fromValue(dec("25.00")));
    poe(m, "ID_MOV_FINANC", 102);
    EXPECT_EQ(executa([&] { finance::SalvaMovConta(*dm); }),
              QStringList{QStringLiteral("A data da baixa foi atualizada automaticamente no movimento financeiro.")});
    EXPECT_EQ(campo(m, "ID_MOV_CONTA"), QStringLiteral("11"));
    EXPECT_EQ(vinculo(102), QStringLiteral("11"));
    EXPECT_EQ(lido(QStringLiteral("select DT_BAIXA from MOV_FINANCEIRO where ID_FINANCEIRO = 102")), QStringLiteral("15/03/2026"));
    EXPECT_EQ(lido(QStringLiteral("select cast(VL_MOVIMENTO * 100 as integer) from MOV_CONTA where ID_MOV_CONTA = 11")), QStringLiteral("2500"));
    EXPECT_TRUE(reposicionados.contains(102));
}

// Without a routine of its own, the documents' dataset open on a screen
// shows the document a movement settled as it now is, and stands on it; a
// closed one stays closed, one in edit is left to its user.
TEST_F(ContaCorrente, DocumentoMostradoDeNovoDepoisDoMovimento)
{
    finance::setServicosMovContaFinanceiro({});
    auto& documentos = dm->IBQ_Financeiro;
    auto novoMovimento = [&](int documento) {
        auto& m = dm->IBQ_MOV_CONTA;
        m.insert();
        poe(m, "ID_CONTA", 1);
        poe(m, "ID_MOTIVO_CONTA", 1);
        poe(m, "ID_TP_MOV_CONTA", documento == 103 ? 1 : 2);
        poe(m, "DT_MOVIMENTO", QDate(2026, 3, 15));
        poe(m, "VL_MOVIMENTO", QVariant::fromValue(dec("25.00")));
        poe(m, "ID_MOV_FINANC", documento);
        executa([&] { finance::SalvaMovConta(*dm); });
        return campo(m, "ID_MOV_CONTA");
    };

    documentos.open();
    ASSERT_TRUE(documentos.locate(QStringLiteral("ID_FINANCEIRO"), 100));
    const QString movimento = novoMovimento(102);
    EXPECT_EQ(campo(documentos, "ID_FINANCEIRO"), QStringLiteral("102"));
    EXPECT_EQ(documentos.fieldByName(QStringLiteral("DT_BAIXA")).asDate(), QDate(2026, 3, 15));
    EXPECT_EQ(campo(documentos, "ID_MOV_CONTA"), movimento);

    // Being edited: neither read again nor moved.
    ASSERT_TRUE(documentos.locate(QStringLiteral("ID_FINANCEIRO"), 100));
    documentos.edit();
    novoMovimento(103);
    EXPECT_EQ(campo(documentos, "ID_FINANCEIRO"), QStringLiteral("100"));
    documentos.cancel();

    documentos.close();
    EXPECT_NO_THROW(novoMovimento(101));
    EXPECT_FALSE(documentos.active());
}

// A movement made for an open document settles it as any settlement does:
// the statement date its payment form gives, its unpaid commission posting
// dropped.
TEST_F(ContaCorrente, MovimentoDeUmDocumentoAbertoOBaixaComoUmaBaixa)
{
    testsupport::execute({QStringLiteral("update or insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_GRAVA_DT_EXTRATO)"
                                         " values (9602, 'DINHEIRO X', 2)"),
                          QStringLiteral("update MOV_FINANCEIRO set ID_TP_PAGTO = 9602 where ID_FINANCEIRO = 103"),
                          QStringLiteral("delete from MOV_COMISSAO"),
                          QStringLiteral("insert into MOV_COMISSAO (ID_COMISSAO, ID_FINANCEIRO) values (9901, 103)")});
    shared::mainConnection().IBTransaction.commitRetaining();
    auto& m = dm->IBQ_MOV_CONTA;
    m.insert();
    poe(m, "ID_CONTA", 1);
    poe(m, "ID_MOTIVO_CONTA", 1);
    poe(m, "ID_TP_MOV_CONTA", 1);
    poe(m, "DT_MOVIMENTO", QDate(2026, 3, 15));
    poe(m, "VL_MOVIMENTO", QVariant::fromValue(dec("25.00")));
    poe(m, "ID_MOV_FINANC", 103);
    EXPECT_EQ(executa([&] { finance::SalvaMovConta(*dm); }),
              QStringList{QStringLiteral("A data da baixa foi atualizada automaticamente no movimento financeiro.")});
    EXPECT_EQ(lido(QStringLiteral("select DT_BAIXA || ' ' || DT_EXTRATO from MOV_FINANCEIRO where ID_FINANCEIRO = 103")),
              QStringLiteral("2026-03-15 2026-03-15"));
    EXPECT_EQ(lido(QStringLiteral("select count(*) from MOV_COMISSAO where ID_FINANCEIRO = 103")), QStringLiteral("0"));
}

TEST_F(ContaCorrente, NovoMovimentoQueFalhaAoGravarNaoLigaODocumento)
{
    auto& m = dm->IBQ_MOV_CONTA;
    m.insert();
    poe(m, "ID_CONTA", 1);
    poe(m, "ID_MOTIVO_CONTA", 1);
    poe(m, "VL_MOVIMENTO", QVariant::fromValue(dec("25.00")));
    poe(m, "ID_MOV_FINANC", 102);
    m.setInsertSql(QStringLiteral("insert into MOV_CONTA_AUSENTE (ID_MOV_CONTA) values (:ID_MOV_CONTA)"));
    EXPECT_ANY_THROW(finance::SalvaMovConta(*dm));
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(vinculo(102), QStringLiteral("-1"));
    EXPECT_EQ(lido(QStringLiteral("select DT_BAIXA from MOV_FINANCEIRO where ID_FINANCEIRO = 102")), QStringLiteral("01/03/2026"));
    // The next save writes the row and its link.
    m.setInsertSql(QString());
    EXPECT_NO_THROW(finance::SalvaMovConta(*dm));
    EXPECT_EQ(vinculo(102), campo(m, "ID_MOV_CONTA"));
}

TEST_F(ContaCorrente, ExclusaoDeMovimentoVinculado)
{
    auto& m = dm->IBQ_MOV_CONTA;
    const QString pergunta =
        QStringLiteral("ATENÇÃO: Este lançamento está vinculado a um movimento financeiro. Fazer a exclusão mesmo assim?");
    auto movimentos = [&] { return lido(QStringLiteral("select count(*) from MOV_CONTA where ID_MOV_CONTA = 10")); };

    // No: everything stays.
    ASSERT_TRUE(m.locate(QStringLiteral("ID_MOV_CONTA"), 10));
    Script::queueAnswer(platform::ui::No);
    EXPECT_EQ(executa([&] { finance::ExcluiMovConta(*dm); }), (QStringList{pergunta, QStringLiteral("recusado")}));
    EXPECT_EQ(movimentos(), QStringLiteral("1"));
    EXPECT_EQ(vinculo(100) + vinculo(101), QStringLiteral("1010"));
    EXPECT_EQ(m.recordCount(), 1);

    // Yes, but the delete fails half-way: the links stay with the movement.
    m.setDeleteSql(QStringLiteral("delete from MOV_CONTA_AUSENTE where ID_MOV_CONTA = :OLD_ID_MOV_CONTA"));
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_ANY_THROW(finance::ExcluiMovConta(*dm));
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(movimentos(), QStringLiteral("1"));
    EXPECT_EQ(vinculo(100) + vinculo(101), QStringLiteral("1010"));
    EXPECT_EQ(m.recordCount(), 1);
    EXPECT_FALSE(m.updatesPending());

    // Yes: the movement goes and the documents point to nothing.
    m.setDeleteSql(QString());
    ASSERT_TRUE(m.locate(QStringLiteral("ID_MOV_CONTA"), 10));
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_EQ(executa([&] { finance::ExcluiMovConta(*dm); }), QStringList{pergunta});
    EXPECT_EQ(movimentos(), QStringLiteral("0"));
    EXPECT_EQ(vinculo(100) + vinculo(101), QStringLiteral("-1-1"));
}

TEST_F(ContaCorrente, ExclusaoLimpaODocumentoQueOMovimentoBaixa)
{
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set ID_MOV_CONTA = null where ID_FINANCEIRO in (100, 101)"),
                          QStringLiteral("update MOV_FINANCEIRO set ID_MOV_CONTA = 10 where ID_FINANCEIRO = 103"),
                          QStringLiteral("update MOV_CONTA set ID_MOV_FINANC = 103 where ID_MOV_CONTA = 10")});
    shared::mainConnection().IBTransaction.commit();
    auto& m = dm->IBQ_MOV_CONTA;
    m.refresh();
    ASSERT_TRUE(m.locate(QStringLiteral("ID_MOV_CONTA"), 10));
    Script::queueAnswer(platform::ui::Yes);
    executa([&] { finance::ExcluiMovConta(*dm); });
    EXPECT_EQ(vinculo(103), QStringLiteral("-1"));
    EXPECT_TRUE(reposicionados.contains(103));
}

TEST_F(ContaCorrente, ContaAparaDadosBancariosEConfereCobranca)
{
    auto& c = dm->IBQ_CAD_CONTA;
    struct Caso {
        const char* banco;
        const char* dvAgenciaGuardado;
        const char* agenciaGuardada;
    } casos[] = {{"237", "1", "123"}, {"399", " 1", "123"}, {"001", "1", "123"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.banco);
        c.insert();
        EXPECT_EQ(c.fieldByName(QStringLiteral("VL_ADICIONAL_MULTA")).asDecimal(), dec("0"));
        poe(c, "ID_CONTA", 2);
        poe(c, "NM_CONTA", QStringLiteral("NOVA"));
        poe(c, "ID_TITULAR", 2);
        poe(c, "CD_BANCO", QString::fromLatin1(k.banco));
        poe(c, "CD_AGENCIA", QStringLiteral(" 123"));
        poe(c, "DV_AGENCIA", QStringLiteral(" 1"));
        EXPECT_EQ(executa([&] { c.post(); }), QStringList());
        EXPECT_EQ(c.fieldByName(QStringLiteral("DV_AGENCIA")).asString(), QString::fromLatin1(k.dvAgenciaGuardado));
        EXPECT_EQ(c.fieldByName(QStringLiteral("CD_AGENCIA")).asString(), QString::fromLatin1(k.agenciaGuardada));
        c.cancelUpdates();
    }

    struct TelaConta : finance::TelaContasCorrentes {
        QString convenioLider(const DataSet&) override { return QStringLiteral("  123456789 "); }
        QString tipoCobranca(const DataSet&) override { return QStringLiteral(" ABCDEFG"); }
    } tela;
    finance::setTelaContasCorrentes(&tela);
    const QString umaInstrucao = QStringLiteral("Para este modelo de cobrança (UniPrime), caso a 1ª instrução de cobrança seja Protestar, "
                                                "Negativar, Protesto Falimentar ou Decurso de Prazo, não pode haver a 2ª instrução de "
                                                "cobrança. Desabilite esta 2ª Instrução.");
    const QString segunda = QStringLiteral("Para este modelo de cobrança (UniPrime), a 2ª instrução de cobrança não pode ser Protestar, "
                                           "Negativar, Protesto Falimentar ou Decurso de Prazo. Coloque esta opção na 1ª Instrução.");
    const QString semInstrucao = QStringLiteral("Não foi informada a Instrução Codificada na aba 2.Cobrança Bancária. Por favor selecione "
                                                "uma das opções disponíveis.");
    const QString dias5 = QStringLiteral("A quantidade de dias para a Instrução Codificada na aba 2.Cobrança Bancária deve estar entre 5 e 90 dias.");
    const QString dias2 = QStringLiteral("A quantidade de dias para a Instrução Codificada na aba 2.Cobrança Bancária deve estar entre 2 e 90 dias.");
    const QString grupo = QStringLiteral("Para este Grupo de Contas o Titular da Conta deve ser uma das Nossas Empresas");
    struct Regra {
        int modelo, i1, i2, dias, grupoConta, titular;
        QStringList esperado;
    } regras[] = {
        {21, 155, 10, 0, 0, 1, {umaInstrucao, QStringLiteral("recusado")}},
        {21, 166, 10, 0, 0, 1, {umaInstrucao, QStringLiteral("recusado")}},
        {21, 10, 157, 0, 0, 1, {segunda, QStringLiteral("recusado")}},
        {21, 156, 0, 0, 0, 1, {}},
        {13, 0, 0, 0, 0, 1, {semInstrucao, QStringLiteral("recusado")}},
        {13, 130, 0, 4, 0, 1, {dias5, QStringLiteral("recusado")}},
        {13, 130, 0, 5, 0, 1, {}},
        {13, 129, 0, 1, 0, 1, {dias2, QStringLiteral("recusado")}},
        {13, 129, 0, 90, 0, 1, {}},
        {0, 0, 0, 0, -1, 2, {grupo, QStringLiteral("recusado")}},
        {0, 0, 0, 0, -1, 1, {}},
    };
    ASSERT_TRUE(c.locate(QStringLiteral("ID_CONTA"), 1));
    for (const Regra& r : regras) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(r.modelo).arg(r.i1).arg(r.i2).toStdString());
        c.edit();
        poe(c, "ID_MODELO_COB_BANCO", r.modelo);
        poe(c, "ID_EDI_INSTRUCOES_COBRANCA_1", r.i1);
        poe(c, "ID_EDI_INSTRUCOES_COBRANCA_2", r.i2);
        poe(c, "NO_EDI_DIAS_INSTRUCAO_1", r.dias);
        poe(c, "ID_GRUPO_CONTA", r.grupoConta);
        poe(c, "ID_TITULAR", r.titular);
        EXPECT_EQ(executa([&] { c.post(); }), r.esperado);
        if (!r.esperado.isEmpty())
            c.cancel();
    }
    // Collection models 1 and 2 take the register's edits, cut to size.
    for (int modelo : {1, 2}) {
        c.edit();
        poe(c, "ID_MODELO_COB_BANCO", modelo);
        EXPECT_EQ(executa([&] { c.post(); }), QStringList());
        EXPECT_EQ(campo(c, "CD_CONVENIO_LIDER"), modelo == 1 ? QStringLiteral("1234567") : QStringLiteral("123456"));
        EXPECT_EQ(campo(c, "TP_COBRANCA"), QStringLiteral("ABCDE"));
    }
}

}  // namespace
