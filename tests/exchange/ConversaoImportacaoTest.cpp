#include "../commercial/Fixtures.h"

#include "exchange/UnConversaoImportacao.h"
#include "exchange/UnPessoasImportacao.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"

#include <gtest/gtest.h>

using namespace exchange;
using platform::db::Transaction;

namespace {

// Answers the pickers from queues and counts the questions.
struct DecisoesRoteiro : DecisoesImportacao {
    QList<Resposta<int>> naturezas;
    QList<Resposta<QString>> cfops;
    QList<Resposta<int>> destinatarios;
    QList<PedidoNatureza> pedidosNatureza;
    QList<PedidoCfop> pedidosCfop;
    Resposta<int> naturezaOperacao(const PedidoNatureza& p) override
    {
        pedidosNatureza << p;
        return naturezas.isEmpty() ? Resposta<int>::aborta() : naturezas.takeFirst();
    }
    Resposta<QString> cfop(const PedidoCfop& p) override
    {
        pedidosCfop << p;
        return cfops.isEmpty() ? Resposta<QString>::aborta() : cfops.takeFirst();
    }
    Resposta<int> destinatario(const PedidoDestinatario&) override
    {
        return destinatarios.isEmpty() ? Resposta<int>::aborta() : destinatarios.takeFirst();
    }
};

QString q(const char* s) { return QString::fromUtf8(s); }

class ConversaoImportacao : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // Types by first CFOP: 1102, 2102, 2949 (inactive), 5102, 3102.
        fixtures::sql({
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA) "
            "values (801, 1, 'CE', 'Compra no estado', '1102', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA) "
            "values (802, 1, 'CF', 'Compra fora do estado', '2102', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA) "
            "values (803, 1, 'CI', 'Compra inativa', '2949', 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA) "
            "values (804, 2, 'VE', 'Venda no estado', '5102', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA) "
            "values (805, 1, 'IM', 'Importação', '3102', 'S')",
        });
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"TAB_CONVERTE_NATUREZA", "TAB_CONVERTE_CFOP"});
        fixtures::commit();
    }

    PedidoNatureza natureza(const QString& doc, const QString& texto, const QString& cfop = QStringLiteral("5102"))
    {
        PedidoNatureza p;
        p.documentoEmitente = doc;
        p.natureza = texto;
        p.cfopPrimeiroItem = cfop;
        p.tipo = QStringLiteral("Terceiro");
        return p;
    }
    PedidoCfop cfop(const QString& doc, const QString& c)
    {
        PedidoCfop p;
        p.documentoEmitente = doc;
        p.cfopFornecedor = c;
        return p;
    }

    Transaction unidade{&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback};
};

TEST_F(ConversaoImportacao, GruposEValidacaoDoNossoCfop)
{
    EXPECT_EQ(RetornaGrupoCFOP(QStringLiteral("5102")), q("Grupo 5 - Saídas ou prestações de serviços para o Estado"));
    EXPECT_EQ(RetornaGrupoCFOPEspelho(QStringLiteral("5102")), q("Grupo 1 - Entradas ou aquisições de serviços do estado"));
    EXPECT_EQ(RetornaGrupoCFOPEspelho(QStringLiteral("6102")),
              q("Grupo 2 - Entradas ou aquisições de serviços de outros Estados"));
    EXPECT_EQ(RetornaGrupoCFOPEspelho(QStringLiteral("1202")), q("Grupo 5 - Saídas ou prestações de serviços para o Estado"));
    struct Caso {
        const char* fornecedor;
        const char* nosso;
        const char* aviso;
    };
    const Caso casos[] = {
        {"5102", "2102", "O CFOP deve iniciar com 1"},
        {"5102", "110", "O CFOP deve ter 4 dígitos."},
        {"5102", "1102", ""},
        {"6102", "2102", ""},
        {"7101", "3101", ""},
        {"5102", "", "O CFOP deve iniciar com 1"},
        // no group: nothing can be confirmed
        {"0102", "1102", "O CFOP deve iniciar com "},
        {"4102", "1102", "O CFOP deve iniciar com "},
        {"8102", "1102", "O CFOP deve iniciar com "},
        {"9102", "1102", "O CFOP deve iniciar com "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.fornecedor) + " " + c.nosso);
        EXPECT_EQ(ValidaNossoCfop(q(c.fornecedor), q(c.nosso)), q(c.aviso));
    }
    for (const char* sem : {"0102", "4102", "8102", "9102"}) {
        EXPECT_TRUE(RetornaGrupoCFOP(q(sem)).isEmpty()) << sem;
        EXPECT_TRUE(RetornaGrupoCFOPEspelho(q(sem)).isEmpty()) << sem;
    }
}

TEST_F(ConversaoImportacao, AjudaDosGruposSoComEnderecoConfigurado)
{
    shared::clearSettingValues();
    EXPECT_TRUE(EnderecoAjudaGrupoCFOP(RetornaGrupoCFOP(QStringLiteral("5102"))).isEmpty());
    shared::setSettingValue(QStringLiteral("NFe/ajudaCfopGrupo5"), QStringLiteral("https://exemplo.invalid/cfop5"));
    shared::setSettingValue(QStringLiteral("NFe/ajudaCfopGrupo1"), QStringLiteral("file:///etc/passwd"));
    EXPECT_EQ(EnderecoAjudaGrupoCFOP(RetornaGrupoCFOP(QStringLiteral("5102"))), QStringLiteral("https://exemplo.invalid/cfop5"));
    EXPECT_TRUE(EnderecoAjudaGrupoCFOP(RetornaGrupoCFOP(QStringLiteral("1102"))).isEmpty());
    EXPECT_TRUE(EnderecoAjudaGrupoCFOP(QString()).isEmpty());
    shared::clearSettingValues();
}

TEST_F(ConversaoImportacao, CfopPerguntadoUmaVezPorFornecedorEGravadoNumaTransacaoPropria)
{
    DecisoesRoteiro d;
    d.cfops << Resposta<QString>::escolha(QStringLiteral("1102"));
    const QString doc = QStringLiteral("11222333000181");
    // three items with one supplier CFOP: one question
    for (int item = 0; item < 3; ++item)
        EXPECT_EQ(ConverterCFOP(unidade, cfop(doc, QStringLiteral("5102")), d), std::optional<QString>(QStringLiteral("1102")));
    EXPECT_EQ(d.pedidosCfop.size(), 1);
    // the document's unit abandoned: the rule stays
    unidade.rollback();
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select no_cnpj_cpf, cd_cfop, cd_nosso_cfop from tab_converte_cfop")),
              QStringLiteral("11222333000181|5102|1102"));
    // another supplier is asked again; an abort stores nothing
    EXPECT_EQ(ConverterCFOP(unidade, cfop(QStringLiteral("52998224725"), QStringLiteral("5102")), d), std::nullopt);
    EXPECT_EQ(d.pedidosCfop.size(), 2);
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from tab_converte_cfop")), QStringLiteral("1"));
    // a scripted answer of the wrong group is refused and stored nowhere
    d.cfops << Resposta<QString>::escolha(QStringLiteral("2102"));
    EXPECT_THROW(ConverterCFOP(unidade, cfop(doc, QStringLiteral("5405")), d), std::invalid_argument);
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from tab_converte_cfop")), QStringLiteral("1"));
}

TEST_F(ConversaoImportacao, NaturezaPerguntadaPorTextoExatoEFornecedor)
{
    DecisoesRoteiro d;
    const QString a = QStringLiteral("11222333000181"), b = QStringLiteral("11444777000161");
    for (int i = 0; i < 4; ++i)
        d.naturezas << Resposta<int>::escolha(801 + (i % 2));
    struct Passo {
        QString doc;
        const char* texto;
        int esperado;
        int perguntas;  // questions so far
    };
    const Passo passos[] = {
        {a, "Venda de mercadoria", 801, 1},
        {a, "Venda de mercadoria", 801, 1},   // met twice in a run: asked once
        {b, "Venda de mercadoria", 802, 2},   // another supplier
        {a, "VENDA DE MERCADORIA", 801, 3},   // case counts
        {a, "Venda de mercadoria ", 802, 4},  // a trailing blank counts
        {a, "VENDA DE MERCADORIA", 801, 4},
        {a, "Venda de mercadoria ", 802, 4},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.texto);
        EXPECT_EQ(ConverterNaturezaOperacao(unidade, natureza(p.doc, q(p.texto)), d), std::optional<int>(p.esperado));
        EXPECT_EQ(d.pedidosNatureza.size(), p.perguntas);
    }
    // an abort: nothing stored, nothing answered
    EXPECT_EQ(ConverterNaturezaOperacao(unidade, natureza(a, QStringLiteral("Outra")), d), std::nullopt);
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from tab_converte_natureza")), QStringLiteral("4"));
}

TEST_F(ConversaoImportacao, TextosComAspasPorcentoETracosGuardadosECasadosLiteralmente)
{
    DecisoesRoteiro d;
    const QString doc = QStringLiteral("11222333000181");
    const QString texto = QStringLiteral("Venda 'X' 100% -- a_b");
    d.naturezas << Resposta<int>::escolha(801) << Resposta<int>::escolha(802);
    EXPECT_EQ(ConverterNaturezaOperacao(unidade, natureza(doc, texto), d), std::optional<int>(801));
    EXPECT_EQ(fixtures::le(QStringLiteral("select ds_natureza from tab_converte_natureza")), texto);
    EXPECT_EQ(ConverterNaturezaOperacao(unidade, natureza(doc, texto), d), std::optional<int>(801));
    // a text the wildcards would match is another rule
    EXPECT_EQ(ConverterNaturezaOperacao(unidade, natureza(doc, QStringLiteral("Venda 'X' 1000 -- aXb")), d),
              std::optional<int>(802));
    EXPECT_EQ(d.pedidosNatureza.size(), 2);
}

TEST_F(ConversaoImportacao, ListaDeNaturezasLimitadaPeloPrimeiroCfop)
{
    struct Caso {
        const char* tipo;
        const char* cfop;
        FiltroNaturezaImportacao filtro;
        const char* codigos;
    };
    const Caso casos[] = {
        {"Terceiro", "6102", {}, "CF"},
        {"Terceiro", "5102", {}, "CE"},
        {"Terceiro", "7102", {}, "IM"},
        {"Terceiro", "4102", {}, "CE CF IM VE"},  // no limit; the inactive type never
        {"Terceiro", "", {}, "CE CF IM VE"},
        {"Próprio", "5102", {}, "VE"},
        {"Próprio", "", {}, "CE CF IM VE"},
        {"Terceiro", "4102", {QStringLiteral("ce"), {}, {}}, "CE"},
        {"Terceiro", "4102", {{}, QStringLiteral("fora"), {}}, "CF"},
        {"Terceiro", "4102", {{}, QStringLiteral("%"), {}}, ""},
        {"Terceiro", "4102", {{}, {}, QStringLiteral("3102")}, "IM"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.cfop);
        const shell::PesquisaSql s = SqlPesquisaNaturezasImportacao(c.filtro, q(c.tipo), q(c.cfop));
        QStringList codigos;
        for (platform::db::Rows r = platform::db::open(unidade, s.text, s.params); !r.eof(); r.next())
            codigos << r["cd_interno"].asString();
        EXPECT_EQ(codigos.join(QLatin1Char(' ')), q(c.codigos));
    }
}

// --- supplier ----------------------------------------------------------------

class PessoasImportacao : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"CAD_CONTATO_PESSOA", "CAD_END_PESSOA", "CAD_PESSOA where ID_PESSOA > 0",
                         "TAB_CIDADE where ID_CIDADE between 9000 and 9999", "TAB_CONVERTE_NATUREZA"});
        fixtures::sql({
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('SP', 'SÃO PAULO', 2, 1, 35)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9101, 'SAO PAULO', 'SP', 3550308)",
            "delete from TAB_ESTADO where SG_ESTADO = 'AC'",
        });
        fixtures::commit();
    }

    static DadosEmitente emitente()
    {
        DadosEmitente e;
        e.cnpj = QStringLiteral("11222333000181");
        e.xNome = QStringLiteral("Fornecedora de Parafusos Limitada");
        e.xFant = QStringLiteral("Parafusos");
        e.ie = QStringLiteral("111222333444");
        e.crt = QStringLiteral("3");
        e.xLgr = QStringLiteral("Rua das Flores");
        e.nro = QStringLiteral("10");
        e.xBairro = QStringLiteral("Centro");
        e.cMun = QStringLiteral("3550308");
        e.xMun = QStringLiteral("São Paulo");
        e.uf = QStringLiteral("SP");
        e.cep = QStringLiteral("01001000");
        e.fone = QStringLiteral("1133334444");
        e.email = QStringLiteral("vendas@parafusos.invalid");
        e.tpNF = QStringLiteral("1");
        e.idDest = QStringLiteral("1");
        return e;
    }

    // Rows as fixtures::linhas, read on the document's unit.
    QString linhas(const QString& sql)
    {
        QStringList rows;
        for (platform::db::Rows r = platform::db::open(unidade, sql); !r.eof(); r.next()) {
            QStringList cols;
            for (int i = 0; i < r.query().fieldCount(); ++i)
                cols << (r[i].isNull() ? QStringLiteral("null") : r[i].asString());
            rows << cols.join(QLatin1Char('|'));
        }
        return rows.join(QStringLiteral(" / "));
    }
    QString pessoa(int id, const char* colunas)
    {
        return linhas(QStringLiteral("select %1 from cad_pessoa where id_pessoa = %2").arg(q(colunas)).arg(id));
    }

    Transaction unidade{&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback};
};

TEST_F(PessoasImportacao, EmitenteRegistradoComoAPartePede)
{
    struct Caso {
        const char* nome;
        std::function<void(DadosEmitente&)> muda;
        const char* colunas;
        const char* esperado;
    };
    const Caso casos[] = {
        {"CNPJ, fornecedor, regime normal", [](DadosEmitente&) {},
         "tp_pessoa, no_cnpj_cpf, ct_fornecedor, ct_cliente, ct_fabrica, id_regime_tributario_federal, ct_contribuinte_icms, "
         "ct_categoria, nm_pesquisa, st_ativo_inativo, ct_empresa",
         "J|11222333000181|S|N|N|-252|S|C|Parafusos|S|N"},
        {"CPF", [](DadosEmitente& e) { e.cnpj.clear(); e.cpf = QStringLiteral("52998224725"); }, "tp_pessoa, no_cnpj_cpf",
         "F|52998224725"},
        {"tpNF 0 e IE: cliente revenda", [](DadosEmitente& e) { e.tpNF = QStringLiteral("0"); },
         "ct_fornecedor, ct_cliente, ct_categoria", "N|S|R"},
        {"entrada do exterior", [](DadosEmitente& e) { e.tpNF = QStringLiteral("0"); e.idDest = QStringLiteral("3"); },
         "ct_fabrica", "S"},
        {"CRT 1", [](DadosEmitente& e) { e.crt = QStringLiteral("1"); }, "id_regime_tributario_federal", "-251"},
        {"CRT 2", [](DadosEmitente& e) { e.crt = QStringLiteral("2"); }, "id_regime_tributario_federal", "-251"},
        {"CRT 4 (MEI)", [](DadosEmitente& e) { e.crt = QStringLiteral("4"); }, "id_regime_tributario_federal", "-251"},
        {"sem CRT", [](DadosEmitente& e) { e.crt.clear(); }, "id_regime_tributario_federal", "null"},
        {"sem IE", [](DadosEmitente& e) { e.ie.clear(); e.tpNF = QStringLiteral("0"); }, "no_ie_rg, ct_contribuinte_icms, ct_categoria",
         "|N|C"},
        {"sem xFant", [](DadosEmitente& e) {
             e.xFant.clear();
             e.xNome = QStringLiteral("Comercial de Ferragens e Parafusos do Interior Paulista Ltda");
         },
         "nm_pesquisa, nm_pessoa", "Comercial de Ferragens e Parafusos do In|Comercial de Ferragens e Parafusos do Interior Pau"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosEmitente e = emitente();
        c.muda(e);
        const int id = IncluirPessoa(unidade, e);
        EXPECT_EQ(pessoa(id, c.colunas), q(c.esperado));
        unidade.rollback();
        fixtures::commit();
    }
}

TEST_F(PessoasImportacao, EnderecoContatoCidadeEEstado)
{
    DadosEmitente e = emitente();
    e.xFant.clear();
    e.xNome = QStringLiteral("Comercial de Ferragens e Parafusos do Interior Paulista Ltda");
    e.xCpl = QString(70, QLatin1Char('c'));
    int id = IncluirPessoa(unidade, e);
    EXPECT_EQ(linhas(QStringLiteral("select id_cidade, no_cep, nm_logradouro, ds_numero, nm_bairro, char_length(ds_complemento), "
                                              "st_cobranca||st_corresp||st_entrega||st_fatura||st_comercial||st_conjuge||st_residencial "
                                              "from cad_end_pessoa where id_pessoa = %1")
                                   .arg(id)),
              QStringLiteral("9101|01001000|Rua das Flores|10|Centro|60|SSSSSNN"));
    EXPECT_EQ(linhas(QStringLiteral("select no_fone, nm_contato, nm_e_mail, st_fone_principal, st_fax_principal "
                                              "from cad_contato_pessoa where id_pessoa = %1")
                                   .arg(id)),
              QStringLiteral("1133334444|Comercial de Ferragens e Parafusos do In|vendas@parafusos.invalid|S|N"));
    // a second file of the same new supplier finds the first
    EXPECT_EQ(IncluirPessoa(unidade, e), id);
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from cad_pessoa where no_cnpj_cpf = '11222333000181'")),
              QStringLiteral("1"));
    unidade.rollback();

    // unknown city and state are created; no phone and no e-mail: no contact
    e = emitente();
    e.cnpj = QStringLiteral("11444777000161");
    e.fone.clear();
    e.email.clear();
    e.xMun = QStringLiteral("Rio Branco");
    e.cMun = QStringLiteral("1200401");
    e.uf = QStringLiteral("AC");
    id = IncluirPessoa(unidade, e);
    EXPECT_EQ(linhas(QStringLiteral("select c.nm_cidade, c.sg_estado, c.cd_municipio, s.nm_estado from cad_end_pessoa e "
                                              "join tab_cidade c on c.id_cidade = e.id_cidade join tab_estado s on s.sg_estado = "
                                              "c.sg_estado where e.id_pessoa = %1")
                                   .arg(id)),
              QStringLiteral("Rio Branco|AC|1200401|ACRE"));
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from cad_contato_pessoa where id_pessoa = %1").arg(id)),
              QStringLiteral("0"));
    unidade.rollback();
}

TEST_F(PessoasImportacao, DocumentoAbandonadoNaoDeixaPessoaMasAsRegrasFicam)
{
    DecisoesRoteiro d;
    d.naturezas << Resposta<int>::escolha(801);
    DadosEmitente e = emitente();
    e.xNome = QStringLiteral("O'Brien 100% -- Ltda");
    const int id = IncluirPessoa(unidade, e);
    EXPECT_EQ(pessoa(id, "nm_pessoa"), QStringLiteral("O'Brien 100% -- Ltda"));
    EXPECT_EQ(TrazIDPessoaPorNome(unidade, QStringLiteral("O'Brien 100% -- Ltda")).id, id);
    EXPECT_EQ(TrazIDPessoaPorNome(unidade, QStringLiteral("O'Brien 1000 -- Ltda")).id, 0);
    PedidoNatureza p;
    p.documentoEmitente = DocumentoEmitente(e);
    p.natureza = QStringLiteral("Venda");
    p.tipo = QStringLiteral("Terceiro");
    ASSERT_EQ(ConverterNaturezaOperacao(unidade, p, d), std::optional<int>(801));
    unidade.rollback();
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from cad_pessoa where id_pessoa > 0")), QStringLiteral("0"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from cad_end_pessoa")), QStringLiteral("0"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select no_cnpj_cpf || '|' || ds_natureza from tab_converte_natureza")),
              QStringLiteral("11222333000181|Venda"));
}

TEST_F(PessoasImportacao, DuplicadosAvisamEPesquisaDoDestinatario)
{
    fixtures::sql({
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF) values (11, '12', 'Ana 100%', 'ANA', '52998224725')",
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF) values (12, '123', 'Ana Paula', 'ANA P', '52998224725')",
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF) values (13, '9', 'Bruno 1000', 'BRUNO', '11222333000181')",
    });
    fixtures::commit();
    QStringList avisos;
    EXPECT_EQ(TrazIDPessoa(unidade, QStringLiteral("52998224725"), &avisos).id, 11);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Existem diversas pessoas cadastradas com o CNPJ/CPF: 52998224725")});

    struct Caso {
        const char* nome;
        FiltroPessoaImportacao filtro;
        bool exata;
        const char* ids;
    };
    const Caso casos[] = {
        {"início do código exato", {{}, {}, {}, {}, QStringLiteral("12")}, true, "11"},
        {"início do código", {{}, {}, {}, {}, QStringLiteral("12")}, false, "11 12"},
        {"parte do nome com %", {QStringLiteral("100%"), {}, {}, {}, {}}, false, "11"},
        {"início do nome", {{}, QStringLiteral("ana"), {}, {}, {}}, false, "11 12"},
        {"CNPJ com máscara", {{}, {}, QStringLiteral("11.222.333/0001-81"), {}, {}}, false, "13"},
        {"código", {{}, {}, {}, QStringLiteral("9"), {}}, false, "13"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const shell::PesquisaSql s = SqlPesquisaPessoasImportacao(c.filtro, c.exata);
        QStringList ids;
        for (platform::db::Rows r = platform::db::open(unidade, s.text, s.params); !r.eof(); r.next())
            ids << r["id_pessoa"].asString();
        EXPECT_EQ(ids.join(QLatin1Char(' ')), q(c.ids));
    }
    fixtures::sql(QStringLiteral("update tab_parametro set st_pesquisa_exata_pessoa = 'S'"));
    fixtures::commit();
    EXPECT_TRUE(PesquisaExataPessoa(unidade));
}

}  // namespace
