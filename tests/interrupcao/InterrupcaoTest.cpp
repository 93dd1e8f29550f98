// A workstation killed (kill -9) in the middle of its work, on a real
// database file: Calcular of a sale, a bank return and the stock
// recalculation each run in a child process (interrupcao_filho) that kills
// itself after half the statements an uninterrupted run sends. The parent
// then opens the file: every document is whole (as before the work, or as
// the uninterrupted run left it), and a second run finishes the work to
// the very state of the uninterrupted run on a copy.
#include "platform/db/Query.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::db::Database;
using platform::db::Query;
using platform::db::Transaction;

struct Corrida {
    bool morto = false;  // ended by SIGKILL
    QString fim;         // the child's own line "fim=" (none when killed)
    long long comandos = 0;
    QString erros;       // what it wrote to stderr (its messages)
};

// Runs the child on the file; `mataApos` statements, when given, end it by SIGKILL.
Corrida roda(const QStringList& argumentos, long long mataApos = 0)
{
    QProcess p;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    if (mataApos > 0)
        amb.insert(QStringLiteral("ERP_MATA_APOS_COMANDOS"), QString::number(mataApos));
    p.setProcessEnvironment(amb);
    p.start(QStringLiteral(ERP_INTERRUPCAO_FILHO), argumentos);
    EXPECT_TRUE(p.waitForFinished(300000)) << "the child did not end";
    Corrida c;
    c.morto = p.exitStatus() == QProcess::CrashExit;
    for (const QByteArray& l : p.readAllStandardOutput().split('\n')) {
        if (l.startsWith("fim="))
            c.fim = QString::fromUtf8(l.mid(4));
        else if (l.startsWith("comandos="))
            c.comandos = l.mid(9).toLongLong();
    }
    c.erros = QString::fromUtf8(p.readAllStandardError());
    if (!c.morto && c.fim.isEmpty())
        ADD_FAILURE() << "the child ended without its line: " << c.erros.toStdString();
    return c;
}

// The statements on a connection of its own, committed.
void executa(const QString& banco, const QStringList& sql)
{
    Database db;
    db.setDatabaseName(banco);
    db.connect();
    Transaction tr(&db);
    Query q(&db, &tr);
    for (const QString& s : sql) {
        q.setSql(s);
        q.exec();
    }
    tr.commit();
    db.disconnect();
}

// The rows of the statements, one line each, columns joined by "|".
QString estado(const QString& banco, const QStringList& sql)
{
    Database db;
    db.setDatabaseName(banco);
    db.connect();
    Transaction tr(&db);
    Query q(&db, &tr);
    QStringList linhas;
    for (const QString& s : sql) {
        q.setSql(s);
        q.open();
        while (!q.eof()) {
            QStringList campos;
            for (int i = 0; i < q.fieldCount(); ++i)
                campos << (q.field(i).isNull() ? QStringLiteral("null") : q.field(i).asString().trimmed());
            linhas << campos.join(QLatin1Char('|'));
            q.next();
        }
        q.close();
    }
    tr.commit();
    db.disconnect();
    return linhas.join(QLatin1Char('\n'));
}

struct Caso {
    QString nome;
    QString banco;             // prepared, not yet worked on
    QStringList argumentos;    // after the database
    QStringList consulta;      // the state the work changes
    QStringList inteireza;     // statements that give 0 when every document is whole
    bool umaUnidade = false;   // the work is one unit: killed, it leaves the state before it
};

// The case through: the uninterrupted run on a copy gives the reference;
// the run killed at half its statements leaves the state before or the
// reference, whole; the second run reaches the reference.
void confere(const Caso& c)
{
    SCOPED_TRACE(c.nome.toStdString());
    const QString copia = QFileInfo(c.banco).dir().filePath(c.nome + QStringLiteral("-referencia.fdb"));
    QFile::remove(copia);
    ASSERT_TRUE(QFile::copy(c.banco, copia));
    const QString antes = estado(c.banco, c.consulta);

    const Corrida inteira = roda(QStringList{copia} + c.argumentos);
    ASSERT_FALSE(inteira.morto);
    ASSERT_EQ(inteira.fim.toStdString(), "concluido") << inteira.erros.toStdString();
    ASSERT_GT(inteira.comandos, 20);
    const QString referencia = estado(copia, c.consulta);
    ASSERT_NE(referencia, antes) << "the work changed nothing";
    for (const QString& s : c.inteireza)
        ASSERT_EQ(estado(copia, {s}).toStdString(), "0") << "the uninterrupted run: " << s.toStdString();

    const Corrida morta = roda(QStringList{c.banco} + c.argumentos, inteira.comandos / 2);
    ASSERT_TRUE(morta.morto) << "the child was not killed: " << morta.fim.toStdString();
    for (const QString& s : c.inteireza)
        EXPECT_EQ(estado(c.banco, {s}).toStdString(), "0") << "after the kill: " << s.toStdString();
    const QString depoisDaMorte = estado(c.banco, c.consulta);
    if (c.umaUnidade) {
        EXPECT_EQ(depoisDaMorte.toStdString(), antes.toStdString()) << "a half-done unit after the kill";
    } else {
        EXPECT_NE(depoisDaMorte, referencia) << "killed at half its statements, the work was already done";
    }

    const Corrida segunda = roda(QStringList{c.banco} + c.argumentos);
    ASSERT_FALSE(segunda.morto);
    EXPECT_EQ(segunda.fim.toStdString(), "concluido");
    for (const QString& s : c.inteireza)
        EXPECT_EQ(estado(c.banco, {s}).toStdString(), "0") << "after the second run: " << s.toStdString();
    EXPECT_EQ(estado(c.banco, c.consulta).toStdString(), referencia.toStdString());
    QFile::remove(copia);
}

QString bancoNovo(const QString& nome)
{
    const QString banco = testsupport::copiaBanco(testsupport::templateDatabase(), nome);
    return banco;
}

// ---- Calcular ---------------------------------------------------------------

TEST(Interrupcao, CalcularMortoNoMeioDeixaODocumentoInteiro)
{
    // The installation's rows (countries, states, cities, models) are there.
    const QString banco = testsupport::copiaBanco(testsupport::installedDatabase(), QStringLiteral("calcular"));
    QStringList sql{
        // The sale's own type and no other: the installation's types and plan go.
        "delete from TAB_NAT_OPERACAO",
        "delete from TAB_PLANO_PAGTO",
        "update TAB_ESTADO set ID_ST_ESTADO = 1, PO_FCP = 0 where SG_ESTADO = 'SP'",
        "update TAB_ESTADO set ID_ST_ESTADO = 2, PO_FCP = 0 where SG_ESTADO = 'RJ'",
        "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
        "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'RIO', 'RJ')",
        "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, ID_REGIME_TRIBUTARIO, CT_TRIBUTACAO_ICMS,"
        " CT_TRIBUTACAO_IPI, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF) values (1, 'EMPRESA', 'E1', -160, 'S', 'N', 'S', 'J', '11222333000181')",
        "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, CT_CATEGORIA, CT_CONTRIBUINTE_ICMS, TP_PESSOA,"
        " NO_CNPJ_CPF, NO_IE_RG) values (2, 'CLIENTE', 'C2', 'R', 'S', 'J', '11444777000161', 'ISENTO')",
        "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA,"
        " ST_COBRANCA, DS_NUMERO, NM_BAIRRO) values (1, 1, '01000000', 1, 'RUA A', 'S', 'S', 'S', '1', 'CENTRO')",
        "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA,"
        " ST_COBRANCA, DS_NUMERO, NM_BAIRRO) values (2, 2, '20000000', 2, 'RUA B', 'S', 'S', 'S', '1', 'CENTRO')",
        "update or insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
        " ID_TP_DOCUMENTO) values (1, 'NF1', 'NF-E', 990, 10, 1)",
        "update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
        " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI,"
        " CD_CFOP, CT_FRETE, ST_VERIFICA_ESTOQUE, ST_ATUALIZA_FORNECEDOR, ST_TRIB_IBS_CBS, ST_ATIVA, ID_FINALIDADE_NFE,"
        " ST_COMISSAO, ID_INDIC_PRES_COMPRADOR, NM_CFOP) values (1, '101', 'VENDA', 2, 1, 55, 'S', 'S', 'S', 'N', '6102', 'I',"
        " 'S', 'S', 'S', 'S', 1, 'N', 1, 'VENDA')",
        "update or insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('6102', 2)",
        "update or insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (1, 'GERAL')",
        "update or insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS) values (1, 'INTERESTADUAL', 0, 12)",
        "update or insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS,"
        " CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS, CD_SG_ESTADO) values (1, 1, 1, 1, 'T', 'T', 'RJ;')",
        "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-251, 40, '1', 'NORMAL')",
        "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)"
        " values (-267, 44, '0', 'APLICATIVO DO CONTRIBUINTE')",
        "update TAB_PARAMETRO set ID_FORMATO_IMP_DANFE = 1, ID_AMBIENTE_NFE = 2, NO_VERSAO_EMISSOR_NFE = '4.00',"
        " ID_FORMA_EMISSAO_NFE = -251 where ID_PARAMETRO = 1",
        // 200 products, a history of 300 operations of 10 lines, and the sale of 200 lines calculated.
        "execute block as declare i integer = 1; begin while (i <= 200) do begin"
        " insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI, ID_ORIGEM_MERC, ID_GRUPO_ICMS,"
        " CD_CST_PIS_SAI, CD_CST_COFINS_SAI) values (:i, 'P' || :i, 'UN', '7318.' || lpad(mod(:i, 100), 4, '0'), 0, 1, '01', '01');"
        " i = i + 1; end end",
        "execute block as declare i integer = 1001; declare j integer; begin while (i < 1301) do begin"
        " insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
        " SG_ESTADO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL, VL_TOTAL_NF) values (:i, 1, 1, 2, 3, dateadd(mod(:i, 300) day to"
        " date '2024-01-01'), 'RJ', iif(mod(:i, 4) = 0, 1, 2), 55, 100);"
        " j = 0; while (j < 10) do begin insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
        " NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (:i * 10 + :j, :i, mod(:i * 7 + :j * 31, 200) + 1,"
        " 'P', :j + 1, iif(mod(:i, 4) = 0, 30, 1), 10, 10, 0); j = j + 1; end i = i + 1; end end",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
        " DT_SAIDA_ENTRADA, SG_ESTADO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL, ID_MODELO_DOC, VL_FRETE, ID_TP_FRETE, CT_CALCULAR_PESO,"
        " DS_SERIE_NF, NR_NOTA_FISCAL, ID_CIDADE, ID_TP_PAGTO) values (1, 1, 1, 2, 1, '2025-03-10', '2025-03-10', 'RJ', 2, 55, 1, 10,"
        " 1, 'N', '1', 1, 2, -4)",
        "execute block as declare j integer = 0; begin while (j < 200) do begin insert into MOV_NF_COMERCIO_ITEM"
        " (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO,"
        " CT_REVENDEDOR) values (100000 + :j, 1, mod(:j * 37, 200) + 1, 'P', :j + 1, 3, 12.34, 37.02, 0, 'R'); j = j + 1; end end",
    };
    executa(banco, sql);
    confere({QStringLiteral("calcular"), banco, {QStringLiteral("calcular"), QStringLiteral("1")},
             {QStringLiteral("select ID_ST_NF, VL_TOTAL_NF, VL_ICMS, VL_FRETE from MOV_NF_COMERCIO where ID_NF_COMERCIO = 1"),
              QStringLiteral("select count(*), sum(VL_TOTAL), sum(VL_ICMS), sum(VL_BASE_TOTAL_ICMS), sum(VL_FRETE_UNIT), sum(VL_PIS) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 1"),
              QStringLiteral("select count(*), sum(VL_DOCUMENTO) from MOV_FINANCEIRO where ID_NF_COMERCIO = 1")},
             {// a calculated header has its lines' taxes, and the reverse
              QStringLiteral("select count(*) from MOV_NF_COMERCIO n where n.ID_NF_COMERCIO = 1 and coalesce(n.VL_ICMS, 0) <>"
                             " (select coalesce(sum(i.VL_ICMS), 0) from MOV_NF_COMERCIO_ITEM i where i.ID_NF_COMERCIO = 1)")},
             true});
}

// ---- a bank return ------------------------------------------------------------

QString linha400(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(400, QLatin1Char(' '));
    for (const auto& [pos, valor] : campos)
        l.replace(pos - 1, valor.size(), valor);
    return l;
}

TEST(Interrupcao, RetornoMortoNoMeioNaoLiquidaPelaMetadeENaoRepete)
{
    constexpr int kTitulos = 400;
    const QString banco = bancoNovo(QStringLiteral("retorno"));
    QStringList sql{
        "update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) values (1, 'VENDAS', 1, 2)",
        "update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (7, 'COBRANCA', 2)",
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA) values (1, 'EMPRESA', 'EMPRESA', 'S', 'J')",
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA) values (2, 'Cliente', 'Cliente', 'N', 'J')",
        "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ID_MOTIVO_CONTA_COBRANCA, CD_AGENCIA,"
        " CD_CONTA, CD_CEDENTE) values (2, 'BB', 1, '001', 2, 7, '1234', '56789', '4321')",
        QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                       " insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                       " ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA,"
                       " NO_DOCUMENTO, NO_DOC_COBRANCA) values (1, 1000 + :i, 2, 1, 1, 2, -2, 'N', '2025-03-01', '2025-03-20', 100, 100,"
                       " 2, 'D' || :i, lpad(1000 + :i, 8, '0')); i = i + 1; end end")
            .arg(kTitulos),
    };
    executa(banco, sql);
    QStringList linhas{linha400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {27, QStringLiteral("1234")},
                                 {32, QStringLiteral("00056789")}, {77, QStringLiteral("001")}, {95, QStringLiteral("170325")}})};
    for (int i = 1; i <= kTitulos; ++i) {
        const QString id = QString::number(1000 + i);
        linhas << linha400({{1, QStringLiteral("1")},
                            {38, id.rightJustified(25, QLatin1Char('0'))},
                            {63, id.rightJustified(8, QLatin1Char('0'))},
                            {109, QStringLiteral("06150325")},
                            {117, QStringLiteral("D") + id},
                            {147, QStringLiteral("200325")},
                            {153, QStringLiteral("0000000010000")},
                            {254, QStringLiteral("0000000010000")},
                            {295, QStringLiteral("170325")},
                            {395, QString::number(i + 1).rightJustified(6, QLatin1Char('0'))}});
    }
    linhas << linha400({{1, QStringLiteral("9")}});
    const QString arquivo = QFileInfo(banco).dir().filePath(QStringLiteral("RET.TXT"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(linhas.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    f.close();
    confere({QStringLiteral("retorno"), banco, {QStringLiteral("retorno"), QStringLiteral("2"), arquivo},
             {QStringLiteral("select count(*), sum(VL_BAIXA), min(DT_BAIXA), max(CD_EDI_RETORNO) from MOV_FINANCEIRO"
                             " where DT_BAIXA is not null"),
              QStringLiteral("select count(*), sum(VL_MOVIMENTO) from MOV_CONTA")},
             {// no title settled without its credit, no credit without its title, none twice
              QStringLiteral("select count(*) from MOV_FINANCEIRO where DT_BAIXA is not null and ID_MOV_CONTA is null"),
              QStringLiteral("select count(*) from MOV_CONTA c where not exists (select 1 from MOV_FINANCEIRO f where"
                             " f.ID_MOV_CONTA = c.ID_MOV_CONTA)"),
              QStringLiteral("select count(*) from (select ID_MOV_CONTA from MOV_FINANCEIRO where ID_MOV_CONTA is not null"
                             " group by ID_MOV_CONTA having count(*) > 1)")}});
}

// ---- the stock recalculation -------------------------------------------------

TEST(Interrupcao, RecalculoDeEstoqueMortoNoMeioTerminaNaSegunda)
{
    const QString banco = bancoNovo(QStringLiteral("estoque"));
    executa(banco,
            {QStringLiteral("execute block as declare n integer = 0; begin while (n < 300) do begin n = n + 1;"
                            " insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA) values (:n, 'P' || :n,"
                            " 'PRODUTO ' || :n, 'UN', 10); end end"),
             QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'EMPRESA 1', 'EMPRESA 1', 'S')"),
             QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (2, 'EMPRESA 2', 'EMPRESA 2', 'S')"),
             QStringLiteral("execute block as declare n integer = 0; declare k integer; declare tipo integer; begin"
                            " while (n < 3000) do begin n = n + 1; tipo = iif(mod(n * 7, 10) < 6, 1, 2);"
                            " insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                            " ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, DT_SAIDA_ENTRADA) values (:n, 1 + mod(:n, 2), 1, 1, 1,"
                            " date '2024-01-01', :tipo, dateadd(mod(:n * 13, 700) day to date '2024-01-01'));"
                            " k = 0; while (k < 4) do begin k = k + 1;"
                            " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
                            " VL_CUSTO_REAL) values (:n, 1 + mod(:n * 31 + :k * 17, 300), 'P', 0, 1 + mod(:n + :k, 20),"
                            " iif(:tipo = 1, 10 + mod(:n * :k, 490), 0)); end end end"),
             QStringLiteral("execute procedure ESTOQUE_INCORPORA_MARCAS(null)"),
             QStringLiteral("update CAD_PRODUTO_ESTOQUE set DT_ATUALIZAR = date '1900-01-01'")});
    confere({QStringLiteral("estoque"), banco, {QStringLiteral("estoque")},
             {QStringLiteral("select ID_PRODUTO, ID_EMPRESA, count(*), sum(QT_TOTAL_ENTRADA), sum(QT_TOTAL_SAIDA),"
                             " sum(QT_ESTOQUE_ATUAL), sum(VL_CUSTO_MEDIO), max(DT_MOVIMENTO) from MOV_PRODUTO_ESTOQUE"
                             " group by ID_PRODUTO, ID_EMPRESA order by 1, 2"),
              QStringLiteral("select ID_PRODUTO, QT_ESTOQUE_ATUAL, DT_ATUALIZAR, DT_AUXILIAR from CAD_PRODUTO_ESTOQUE order by 1")},
             {// a product nothing is due for (no mark, none taken) is whole: its daily rows end with the summary's stock
              QStringLiteral("select count(*) from CAD_PRODUTO_ESTOQUE e where e.DT_ATUALIZAR is null and e.DT_AUXILIAR is null and coalesce(e.QT_ESTOQUE_ATUAL, 0) <>"
                             " coalesce((select sum(m.QT_ESTOQUE_ATUAL) from MOV_PRODUTO_ESTOQUE m where m.ID_PRODUTO = e.ID_PRODUTO"
                             " and m.DT_MOVIMENTO = (select max(m2.DT_MOVIMENTO) from MOV_PRODUTO_ESTOQUE m2 where m2.ID_PRODUTO ="
                             " m.ID_PRODUTO and m2.ID_EMPRESA = m.ID_EMPRESA)), 0)")}});
}

}  // namespace
