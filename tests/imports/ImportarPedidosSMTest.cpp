// The Soft Marketing order sheet on a copy of the template: the CSV reader,
// each order a customer with address and contacts, an operation with its
// items and an event-log row; a rerun, a failing row and an untrusted file.

#include "imports/UnImportarPedidosSM.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

using imports::OpcoesPedidosSM;

// An order row: cells by column (1-based); the rest empty.
using LinhaSM = std::map<int, QString>;

const QString kSmCabecalho = QStringLiteral(
    "Serie;Numero;Emissao;CPF;Nome;Logradouro;Numero;Complemento;Bairro;Cidade;UF;CEP;Fone1;Fone2;Email;Produto1;Qtde1;Unit1;"
    "Total1;Produto2;Qtde2;Unit2;Total2;TotalPedido;FormaPagto;PlanoPagto;Informacoes");

// A complete order: Campinas/SP, two phones, product "CAN" twice the price.
LinhaSM smPedido(const QString& numero, const QString& nome = QStringLiteral("Ana Souza"))
{
    return {{1, "1"},         {2, numero},    {3, "05/03/2024"},     {4, "123.456.789-09"}, {5, nome},
            {6, "Rua A"},     {7, "10"},      {8, "Sala 2"},         {9, "Centro"},         {10, "Campinas"},
            {11, "SP"},       {12, "13010-000"}, {13, "1933334444"}, {14, "19999998888"},   {15, "ana@x.com"},
            {16, "CAN"},      {17, "2"},      {18, "1.50"},          {19, "3.00"},          {20, "XYZ"},
            {21, "1"},        {22, "4.00"},   {23, "4.00"},          {24, "7.00"},          {25, "Dinheiro"},
            {26, "30 dias"},  {27, "Entrega rápida #canal: Loja ; fim"}};
}

// A field in CSV quotes when it holds the separator, a quote or a line break.
QString smCampo(const QString& v, QChar sep)
{
    if (v.contains(sep) || v.contains(QLatin1Char('"')) || v.contains(QLatin1Char('\n')))
        return QLatin1Char('"') + QString(v).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
    return v;
}

QString smCsv(const std::vector<LinhaSM>& linhas, QChar sep = QLatin1Char(';'), int colunas = imports::kColunasPedidoSM)
{
    QString t = QString(kSmCabecalho).replace(QLatin1Char(';'), sep) + QStringLiteral("\r\n");
    for (const LinhaSM& l : linhas) {
        QStringList c;
        for (int i = 1; i <= colunas; ++i)
            c << smCampo(l.count(i) ? l.at(i) : QString(), sep);
        t += c.join(sep) + QStringLiteral("\r\n");
    }
    return t;
}

class ImportarPedidosSMSuite : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        platform::ui::Script::install();
        platform::ui::Script::clearShown();
        ASSERT_TRUE(pasta_.isValid());
        reinicia();
    }
    void TearDown() override
    {
        platform::ui::Script::uninstall();
        DatabaseSuite::TearDown();
    }
    // Company 501, seller 502, a person 503 with the orders' CPF, operation
    // type 601, channel "Loja" 701, plan "30 dias" 801, product "CAN" 901,
    // the city Campinas/SP 100.
    void reinicia()
    {
        testsupport::execute({
            QStringLiteral("delete from mov_log_controle"),
            QStringLiteral("delete from mov_nf_comercio_item"),
            QStringLiteral("delete from mov_nf_comercio"),
            QStringLiteral("delete from cad_contato_pessoa"),
            QStringLiteral("delete from cad_end_pessoa"),
            QStringLiteral("delete from cad_pessoa"),
            QStringLiteral("delete from cad_produto"),
            QStringLiteral("delete from tab_nat_operacao"),
            QStringLiteral("delete from tab_st_pessoa"),
            QStringLiteral("delete from tab_plano_pagto"),
            QStringLiteral("delete from tab_cidade"),
            QStringLiteral("delete from tab_estado"),
            QStringLiteral("delete from tab_pais"),
            QStringLiteral("insert into tab_pais (id_pais, nm_pais) values (1058, 'BRASIL')"),
            QStringLiteral("insert into tab_estado (sg_estado, nm_estado, id_st_estado, id_pais) values ('SP', 'SAO PAULO', 1, 1058)"),
            QStringLiteral("insert into tab_cidade (id_cidade, nm_cidade, sg_estado) values (100, 'Campinas', 'SP')"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa, tp_pessoa, ct_empresa)"
                           " values (501, 'Minha Empresa', 'Minha', 'E1', 'J', 'S')"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa, tp_pessoa, ct_represent)"
                           " values (502, 'Vendedor SM', 'Vendedor SM', 'V1', 'F', 'S')"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, tp_pessoa, no_cnpj_cpf)"
                           " values (503, 'Ana Antiga', 'A1', 'F', '123.456.789-09')"),
            QStringLiteral("insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno, id_tp_mov_estoque)"
                           " values (601, 'VSM', 'Venda SM', 2)"),
            QStringLiteral("insert into tab_st_pessoa (id_st_pessoa, ds_st_pessoa) values (701, 'Loja')"),
            QStringLiteral("insert into tab_plano_pagto (id_plano_pagto, nm_plano_pagto, qt_parcelas) values (801, '30 dias', 1)"),
            QStringLiteral("insert into cad_produto (id_produto, nm_produto, cd_produto, ds_unidade) values (901, 'Caneta', 'CAN', 'UN')"),
        });
        shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    }
    static OpcoesPedidosSM opcoes() { return OpcoesPedidosSM{501, 601, 502, 0}; }
    QString arquivo(const QByteArray& bytes, const QString& nome = QStringLiteral("pedidos.csv"))
    {
        const QString c = pasta_.filePath(nome);
        QFile f(c);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return c;
    }
    imports::ResultadoPedidosSM importa(const QByteArray& bytes)
    {
        platform::ui::Script::clearShown();
        return imports::ImportaPlanilhaPedidos(arquivo(bytes), opcoes(), shared::mainConnection().IBDezeridi);
    }
    imports::ResultadoPedidosSM importa(const std::vector<LinhaSM>& linhas) { return importa(smCsv(linhas).toUtf8()); }
    static QString valor(const QString& sql)
    {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        tr.start();
        platform::db::Rows r = platform::db::open(tr, sql);
        if (r.eof())
            return {};
        return r[0].isNull() ? QStringLiteral("null") : r[0].asString().trimmed();
    }
    static QString valor(const char* sql) { return valor(QString::fromUtf8(sql)); }
    static QStringList mensagens()
    {
        QStringList m;
        for (const auto& s : platform::ui::Script::shown())
            m << s.text;
        return m;
    }
    // Customers (besides the fixture's), operations, items, contacts, addresses, log rows.
    static QString contagens()
    {
        return valor("select (select count(*) from cad_pessoa where id_pessoa not in (501, 502, 503)) || '/'"
                     " || (select count(*) from mov_nf_comercio) || '/' || (select count(*) from mov_nf_comercio_item) || '/'"
                     " || (select count(*) from cad_contato_pessoa) || '/' || (select count(*) from cad_end_pessoa) || '/'"
                     " || (select count(*) from mov_log_controle) from rdb$database");
    }
    QTemporaryDir pasta_;
};

TEST_F(ImportarPedidosSMSuite, PedidoCompletoGravadoUmaVez)
{
    const imports::ResultadoPedidosSM r = importa({smPedido("1001")});
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Processamento concluído com sucesso.")});
    EXPECT_EQ(r.importados, 1);
    EXPECT_EQ(contagens(), QStringLiteral("1/1/2/2/1/1"));
    // A new customer although a person with the CPF exists.
    EXPECT_EQ(valor("select p.nm_pessoa || '|' || p.no_cnpj_cpf || '|' || p.ct_cliente || p.tp_pessoa || p.ct_categoria || '|'"
                    " || p.id_st_credito || '|' || p.id_st_pessoa || '|' || p.id_vendedor || '|' || p.id_log_inc || '|'"
                    " || p.dt_cadastro || '|' || p.dh_log_inc || '|' || iif(p.cd_pessoa <> '', 'código', 'sem')"
                    " from cad_pessoa p where p.id_pessoa not in (501, 502, 503)"),
              QStringLiteral("Ana Souza|123.456.789-09|SFC|1|701|502|0|2024-03-05|2024-03-05 00:00:00.0000|código"));
    EXPECT_EQ(valor("select nm_logradouro || '|' || ds_numero || '|' || ds_complemento || '|' || nm_bairro || '|' || id_cidade || '|'"
                    " || no_cep || '|' || st_fatura || st_entrega || st_cobranca || st_corresp || st_residencial || st_comercial"
                    " || st_conjuge || sg_origem_cad from cad_end_pessoa"),
              QStringLiteral("Rua A|10|Sala 2|Centro|100|13010000|SSSSNSNS"));
    EXPECT_EQ(valor("select list(no_fone || ':' || coalesce(nm_e_mail, '-') || ':' || st_fone_principal || st_email_principal"
                    " || st_fax_principal || st_email_nfe || st_email_comissao || st_contato_comercial || st_contato_cobranca, ';')"
                    " from (select * from cad_contato_pessoa order by id_contato_pessoa)"),
              QStringLiteral("1933334444:ana@x.com:SSNSSSS;19999998888:-:NNSNNNN"));
    EXPECT_EQ(valor("select id_empresa || '|' || id_st_nf || '|' || dt_emissao || '|' || id_nat_operacao || '|' || id_tp_mov_estoque"
                    " || '|' || id_tp_pagto || '|' || nr_nota_fiscal || '|' || ds_serie_nf || '|' || id_plano_pagto || '|'"
                    " || cast(vl_total_nf as varchar(20)) || '|' || id_vendedor || '|' || coalesce(id_conta, 0) from mov_nf_comercio"),
              QStringLiteral("501|1|2024-03-05|601|2|-4|1001|1|801|7.00|502|0"));
    EXPECT_EQ(valor("select list(id_produto || ':' || nm_produto || ':' || cast(qt_produto as varchar(20)) || ':'"
                    " || cast(vl_total as varchar(20)), ';') from (select * from mov_nf_comercio_item order by id_nf_comercio_item)"),
              QStringLiteral("901:Caneta:2.000:3.00;-99:XYZ:1.000:4.00"));
    EXPECT_EQ(valor("select ds_log_observacao from mov_log_controle"), QStringLiteral("Registro Importado por Soft Marketing"));

    // The same file again: nothing new.
    const imports::ResultadoPedidosSM r2 = importa({smPedido("1001")});
    EXPECT_EQ(r2.importados, 0);
    EXPECT_EQ(r2.existentes, 1);
    EXPECT_EQ(contagens(), QStringLiteral("1/1/2/2/1/1"));
}

struct CasoSM {
    const char* nome;
    QByteArray csv;
    int importados, falhas;
    const char* contagens;
    const char* consulta;
    const char* esperado;
};

TEST_F(ImportarPedidosSMSuite, CasosDaPlanilha)
{
    LinhaSM semSegundo = smPedido("1"), segundoVazio = smPedido("1"), canalSemBranco = smPedido("1"), comHora = smPedido("1"),
            totalVirgula = smPedido("1"), pontoEVirgula = smPedido("1"), aspas = smPedido("1", QStringLiteral("Ana \"Bia\" O'Neil'; --")),
            cidadeDesconhecida = smPedido("1");
    semSegundo[21] = QStringLiteral("0");
    segundoVazio[21] = QString();
    canalSemBranco[27] = QStringLiteral("#canal: Loja;");
    comHora[3] = QStringLiteral("06/03/2024 14:30:00");
    totalVirgula[24] = QStringLiteral("1.234,56");
    pontoEVirgula[17] = QStringLiteral("1;2");
    cidadeDesconhecida[10] = QStringLiteral("Campinas do Sul");
    QByteArray cp1252 = QStringEncoder(QStringEncoder::Latin1).encode(smCsv({smPedido("1", QStringLiteral("José Conceição"))}));
    const std::vector<CasoSM> casos = {
        {"só o cabeçalho", smCsv({}).toUtf8(), 0, 0, "0/0/0/0/0/0", "select count(*) from mov_nf_comercio", "0"},
        {"segundo produto de quantidade 0", smCsv({semSegundo}).toUtf8(), 1, 0, "1/1/1/2/1/1", "select nm_produto from mov_nf_comercio_item",
         "Caneta"},
        {"segundo produto sem quantidade", smCsv({segundoVazio}).toUtf8(), 1, 0, "1/1/1/2/1/1",
         "select nm_produto from mov_nf_comercio_item", "Caneta"},
        {"canal sem o branco antes do ;", smCsv({canalSemBranco}).toUtf8(), 1, 0, "1/1/2/2/1/1",
         "select coalesce(id_st_pessoa, 0) from cad_pessoa where id_pessoa > 503", "0"},
        {"emissão com hora", smCsv({comHora}).toUtf8(), 1, 0, "1/1/2/2/1/1",
         "select (select dt_emissao from mov_nf_comercio) || '|' || dh_log_inc from cad_pessoa where id_pessoa > 503",
         "2024-03-06|2024-03-06 00:00:00.0000"},
        {"total com vírgula decimal", smCsv({totalVirgula, smPedido("2")}).toUtf8(), 1, 1, "1/1/2/2/1/1",
         "select nr_nota_fiscal from mov_nf_comercio", "2"},
        {"1;2 num número", smCsv({pontoEVirgula}).toUtf8(), 0, 1, "0/0/0/0/0/0", "select count(*) from mov_nf_comercio", "0"},
        {"aspas e '; -- no nome", smCsv({aspas}).toUtf8(), 1, 0, "1/1/2/2/1/1",
         "select nm_pessoa from cad_pessoa where id_pessoa > 503", "Ana \"Bia\" O'Neil'; --"},
        {"cidade desconhecida", smCsv({cidadeDesconhecida}).toUtf8(), 1, 0, "1/1/2/2/1/1",
         "select p.id_st_credito || '|' || p.tx_restricao || '|' || e.id_cidade from cad_pessoa p join cad_end_pessoa e on"
         " e.id_pessoa = p.id_pessoa",
         "3|Cidade não encontrada: Campinas do Sul - SP|-99"},
        {"separador vírgula", smCsv({smPedido("1")}, QLatin1Char(',')).toUtf8(), 1, 0, "1/1/2/2/1/1",
         "select cast(vl_total_nf as varchar(20)) from mov_nf_comercio", "7.00"},
        {"Windows-1252", cp1252, 1, 0, "1/1/2/2/1/1", "select nm_pessoa from cad_pessoa where id_pessoa > 503", "José Conceição"},
        {"linha de 5 colunas", smCsv({smPedido("1")}, QLatin1Char(';'), 5).toUtf8() + smCsv({smPedido("2")}).toUtf8().mid(kSmCabecalho.size() + 2),
         1, 1, "1/1/2/2/1/1", "select nr_nota_fiscal from mov_nf_comercio", "2"},
    };
    for (const CasoSM& caso : casos) {
        SCOPED_TRACE(caso.nome);
        reinicia();
        const imports::ResultadoPedidosSM r = importa(caso.csv);
        EXPECT_TRUE(r.aberto);
        EXPECT_EQ(r.importados, caso.importados);
        EXPECT_EQ(r.falhas, caso.falhas);
        EXPECT_EQ(contagens(), QString::fromUtf8(caso.contagens));
        EXPECT_EQ(valor(caso.consulta), QString::fromUtf8(caso.esperado));
        const QStringList m = mensagens();
        ASSERT_EQ(m.size(), caso.falhas + 1);
        for (int i = 0; i < caso.falhas; ++i)
            EXPECT_TRUE(m[i].startsWith(QStringLiteral("Ocorreu o seguinte erro no processamento: \nLinha "))) << m[i].toStdString();
        EXPECT_EQ(m.last(), caso.falhas == 0 ? QStringLiteral("Processamento concluído com sucesso.")
                                             : QStringLiteral("Processamento concluído.\nPedidos com erro, não importados: %1").arg(caso.falhas));
    }
}

TEST_F(ImportarPedidosSMSuite, ArquivosRecusadosEParametros)
{
    // Over 50 MB, and binary bytes: refused before any row.
    const QString grande = arquivo(QByteArray(), QStringLiteral("grande.csv"));
    {
        QFile f(grande);
        f.open(QIODevice::WriteOnly);
        f.write(smCsv({smPedido("1")}).toUtf8());
        f.resize(imports::kTamanhoMaximoCsv + 1);
    }
    for (const QString& c : {grande, arquivo(QByteArray("\x00\x01\x02PK\xff\xfe", 8), QStringLiteral("binario.csv"))}) {
        platform::ui::Script::clearShown();
        const imports::ResultadoPedidosSM r = imports::ImportaPlanilhaPedidos(c, opcoes(), shared::mainConnection().IBDezeridi);
        EXPECT_FALSE(r.aberto);
        ASSERT_EQ(mensagens().size(), 1);
        EXPECT_TRUE(mensagens()[0].startsWith(QStringLiteral("O sistema não conseguiu abrir o Arquivo"))) << mensagens()[0].toStdString();
    }
    EXPECT_EQ(contagens(), QStringLiteral("0/0/0/0/0/0"));

    // The checks in order, then the choices stored and read back.
    const QString ok = arquivo(smCsv({}).toUtf8());
    EXPECT_EQ(imports::ValidaParametrosSM(OpcoesPedidosSM{}, ok), QStringLiteral("Informe a Nossa Zodurad"));
    EXPECT_EQ(imports::ValidaParametrosSM(OpcoesPedidosSM{501, imports::kSemEscolhaSM, 502, 0}, ok),
              QStringLiteral("Informe a Natureza de Operação"));
    EXPECT_EQ(imports::ValidaParametrosSM(OpcoesPedidosSM{501, 601, 502, imports::kSemEscolhaSM}, ok), QStringLiteral("Informe o Usuário"));
    EXPECT_EQ(imports::ValidaParametrosSM(opcoes(), QStringLiteral(" ")), QStringLiteral("Selecione o arquivo para importação"));
    EXPECT_EQ(imports::ValidaParametrosSM(opcoes(), pasta_.filePath(QStringLiteral("nao.csv"))),
              QStringLiteral("Não foi possivel encontrar o arquivo ") + pasta_.filePath(QStringLiteral("nao.csv")));
    EXPECT_EQ(imports::ValidaParametrosSM(opcoes(), ok), QString());
    imports::GravaParametrosSM(shared::mainConnection().IBDezeridi, opcoes());
    const OpcoesPedidosSM lidas = imports::BuscaParametrosSM(shared::mainConnection().IBDezeridi);
    EXPECT_EQ(lidas.empresa, 501);
    EXPECT_EQ(lidas.natureza, 601);
    EXPECT_EQ(lidas.vendedor, 502);
    EXPECT_EQ(lidas.usuario, 0);
}

TEST(LeitorCsv, AspasSeparadorECodificacao)
{
    const imports::TabelaCsv t = imports::LeTextoCsv(QStringLiteral("a,b;c,d\r\n\" x \",\"1;2\",\"di\"\"to\",\"linha\nquebrada\"\n,,\n"));
    EXPECT_EQ(t.separador, QLatin1Char(','));
    ASSERT_EQ(t.linhas.size(), 3u);
    EXPECT_EQ(t.linhas[0], (QStringList{"a", "b;c", "d"}));
    EXPECT_EQ(t.linhas[1], (QStringList{" x ", "1;2", "di\"to", "linha\nquebrada"}));
    EXPECT_EQ(t.linhas[2], (QStringList{"", "", ""}));
    EXPECT_EQ(imports::LeTextoCsv(QStringLiteral("a;b\n")).separador, QLatin1Char(';'));
    EXPECT_EQ(imports::DecodificaCsv(QByteArray("\xEF\xBB\xBFJos\xC3\xA9")), QStringLiteral("José"));
    EXPECT_EQ(imports::DecodificaCsv(QByteArray("Jos\xE9 \x80")), QStringLiteral("José €"));
}

}  // namespace
