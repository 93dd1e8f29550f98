#include "people/UnPesquisaPessoaComercio.h"

#include "people/UnConsultaCNPJ.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/FakeWebServer.h"
#include "support/Comitado.h"
#include "support/TestDatabase.h"

#include <QUrl>
#include <gtest/gtest.h>

using people::CampoInclusao;
using people::CategoriasPesquisaPessoa;
using people::CategoriasRapidas;
using platform::db::Query;
using platform::ui::Script;

namespace {


// The fixture's persons, 9101 to 9108, by search name:
//   9101 ALFA     C001   client, CNPJ 11222333000181, billed in city 9001 (ZX)
//   9103 BETA     C0021  carrier, inactive, a delivery (not billing) address in 9001
//   9102 D'AVILA  C002   supplier, CPF 52998224725, billed in city 9002 (ZY)
//   9106 DELTA    M01    driver
//   9108 EPSILON  C003   client whose seller is 9104
//   9104 GAMA     V01    seller
//   9105 NOSSA    E01    own company
//   9107 PROMO%   50%OFF client named "PROMO 100% LTDA"
class PesquisaPessoaComercio : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        if (testsupport::leComitado(QStringLiteral("select count(*) from cad_pessoa where id_pessoa = 9101")) != QLatin1String("0"))
            return;
        // Every category column 'N' but the person's own.
        const auto pessoa = [](int id, const char* cd, const char* nome, const char* pesquisa, const char* doc,
                               const char* coluna, const char* ativo) {
            QStringList valores;
            for (const char* c : {"CT_CLIENTE", "CT_FORNECEDOR", "CT_TRANSPORT", "CT_OUTROS", "CT_EMPRESA", "CT_REPRESENT"})
                valores << (qstrcmp(c, coluna) == 0 ? QStringLiteral("'S'") : QStringLiteral("'N'"));
            return QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF,"
                                  " ST_ATIVO_INATIVO, CT_CLIENTE, CT_FORNECEDOR, CT_TRANSPORT, CT_OUTROS, CT_EMPRESA,"
                                  " CT_REPRESENT) values (%1, '%2', '%3', '%4', %5, '%6', %7)")
                .arg(id)
                .arg(QLatin1String(cd), QString::fromUtf8(nome), QString::fromUtf8(pesquisa),
                     doc ? QStringLiteral("'%1'").arg(QLatin1String(doc)) : QStringLiteral("null"), QLatin1String(ativo),
                     valores.join(QStringLiteral(", ")));
        };
        QStringList sql{
            QStringLiteral("insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('ZX', 'ESTADO X', 2)"),
            QStringLiteral("insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('ZY', 'ESTADO Y', 2)"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9001, 'CIDADE X', 'ZX')"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9002, 'CIDADE Y', 'ZY')"),
        };
        const struct {
            int id;
            const char *cd, *nome, *pesquisa, *doc, *coluna, *ativo;
        } linhas[] = {
            {9101, "C001", "ALFA COMERCIO LTDA", "ALFA", "11222333000181", "CT_CLIENTE", "S"},
            {9102, "C002", "D''AVILA SERVICOS", "D''AVILA", "52998224725", "CT_FORNECEDOR", "S"},
            {9103, "C0021", "BETA TRANSPORTES", "BETA", nullptr, "CT_TRANSPORT", "N"},
            {9104, "V01", "GAMA VENDEDOR", "GAMA", nullptr, "CT_REPRESENT", "S"},
            {9105, "E01", "NOSSA EMPRESA", "NOSSA", nullptr, "CT_EMPRESA", "S"},
            {9106, "M01", "DELTA MOTORISTA", "DELTA", nullptr, "CT_OUTROS", "S"},
            {9107, "50%OFF", "PROMO 100% LTDA", "PROMO%", nullptr, "CT_CLIENTE", "S"},
            {9108, "C003", "EPSILON", "EPSILON", nullptr, "CT_CLIENTE", "S"},
        };
        for (const auto& l : linhas)
            sql << pessoa(l.id, l.cd, l.nome, l.pesquisa, l.doc, l.coluna, l.ativo);
        sql << QStringLiteral("update CAD_PESSOA set ID_VENDEDOR = 9104 where ID_PESSOA = 9108")
            << QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, NO_CEP)"
                              " values (9101, 9101, 9001, 'RUA A', 'S', '01000000')")
            << QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, NO_CEP)"
                              " values (9102, 9102, 9002, 'RUA B', 'S', '01000000')")
            << QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, NO_CEP)"
                              " values (9103, 9103, 9001, 'RUA C', 'N', '01000000')")
            << QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ID_PESSOA,"
                              " ST_RESTRICAO_CLI) values (9201, 'VENDEDOR', 2, 'VEND', 9104, 'S')")
            << QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_CLI)"
                              " values (9202, 'SEM PESSOA', 2, 'SEMP', 'S')")
            << QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ID_PESSOA,"
                              " ST_RESTRICAO_CLI) values (9203, 'LIVRE', 2, 'LIVRE', 9104, 'N')");
        testsupport::gravaComitado(sql);
    }

    // The fixture's persons the statement finds, in its order.
    static QList<int> busca(const people::ConsultaPessoa& consulta)
    {
        auto& c = shared::mainConnection();
        Query q(&c.IBDezeridi, &c.IBTransaction);
        consulta.aplica(q);
        QList<int> ids;
        for (q.open(); !q.eof(); q.next()) {
            const int id = q.fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
            if (id >= 9101 && id <= 9108)
                ids << id;
        }
        return ids;
    }
    static QList<int> buscaTipo(const QString& tipo, int usuario = 0)
    {
        const people::TipoPesquisaPessoa t = people::TipoPesquisaPessoaComercio(tipo);
        people::FiltroPesquisaPessoa f;
        f.apenasCategorias = t.apenasCategorias;
        f.categorias = t.marcadas;
        f.restricao = people::RestricaoClientePesquisaPessoa(tipo, usuario);
        return busca(people::MontaPesquisaPessoaComercio(f));
    }
};

TEST_F(PesquisaPessoaComercio, EachTypeCodePresetsLegendAndCategories)
{
    struct Caso {
        const char* codigo;
        const char* legenda;
        bool apenasCategorias;
        QList<int> esperadas;
    };
    const QList<int> ativas{9101, 9102, 9106, 9108, 9104, 9105, 9107};
    const Caso casos[] = {
        {"C", "Parâmetros para Pesquisa de Cliente", true, {9101, 9108, 9107}},
        {"R", "Parâmetros para Pesquisa de Remetente / Destinatário", true, {9101, 9102, 9108, 9105, 9107}},
        {"CF", "Parâmetros para Pesquisa de Cliente / Fornecedor", true, {9101, 9102, 9108, 9107}},
        {"E", "Parâmetros para Pesquisa de Nossa Zodurad", true, {9105}},
        {"EM", "Parâmetros para Pesquisa de Emitente", true, {9105}},
        {"T", "Parâmetros para Pesquisa de Transportador", true, {9106}},
        {"M", "Parâmetros para Pesquisa de Motorista", true, {9106}},
        {"TE", "Parâmetros para Pesquisa de Transportador", true, {9106, 9105}},
        {"PR", "Parâmetros para Pesquisa de Priprietário", true, {9106}},
        {"V", "Parâmetros para Pesquisa de Vendedor", true, {9104}},
        {"RDD", "Parâmetros para Pesquisa de Remetente / Destinatário", false, ativas},
        {"RDE", "Parâmetros para Pesquisa de Remetente / Destinatário", false, ativas},
        {"F", "Parâmetros para Pesquisa", false, ativas},
        {"", "Parâmetros para Pesquisa", false, ativas},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        const people::TipoPesquisaPessoa t = people::TipoPesquisaPessoaComercio(QString::fromLatin1(caso.codigo));
        EXPECT_EQ(t.legenda, QString::fromUtf8(caso.legenda));
        EXPECT_EQ(t.apenasCategorias, caso.apenasCategorias);
        EXPECT_EQ(t.marcadas.alguma(), caso.apenasCategorias);
        EXPECT_EQ(buscaTipo(QString::fromLatin1(caso.codigo)), caso.esperadas);
    }
}

TEST_F(PesquisaPessoaComercio, EachCriterionAloneAndHoldingAQuote)
{
    struct Caso {
        const char* nome;
        people::FiltroPesquisaPessoa filtro;
        QList<int> esperadas;
    };
    const auto f = [](auto preenche) {
        people::FiltroPesquisaPessoa filtro;
        preenche(filtro);
        return filtro;
    };
    const Caso casos[] = {
        {"part of the name, any case", f([](auto& x) { x.parteNome = QStringLiteral("comercio"); }), {9101}},
        {"part of the name with a quote", f([](auto& x) { x.parteNome = QStringLiteral("d'av"); }), {9102}},
        {"part of the search name", f([](auto& x) { x.parteNome = QStringLiteral("psil"); }), {9108}},
        {"a typed % is itself", f([](auto& x) { x.parteNome = QStringLiteral("100%"); }), {9107}},
        {"start of the name", f([](auto& x) { x.inicioNome = QStringLiteral("alf"); }), {9101}},
        {"start of the name with a quote", f([](auto& x) { x.inicioNome = QStringLiteral("d'a"); }), {9102}},
        {"start of the name is not a middle", f([](auto& x) { x.inicioNome = QStringLiteral("comercio"); }), {}},
        {"CNPJ with its mask", f([](auto& x) { x.cnpjCpf = QStringLiteral("11.222.333"); }), {9101}},
        {"CPF start", f([](auto& x) { x.cnpjCpf = QStringLiteral("529"); }), {9102}},
        {"CNPJ holding a quote, reduced to its digits", f([](auto& x) { x.cnpjCpf = QStringLiteral("11'2"); }), {9101}},
        {"code, upper-cased and whole", f([](auto& x) { x.codigo = QStringLiteral("c002"); }), {9102}},
        {"code holding a quote", f([](auto& x) { x.codigo = QStringLiteral("C'002"); }), {}},
        {"start of the code", f([](auto& x) { x.inicioCodigo = QStringLiteral("c00"); }), {9101, 9102, 9108}},
        {"start of the code with inactive",
         f([](auto& x) {
             x.inicioCodigo = QStringLiteral("C002");
             x.incluirInativas = true;
         }),
         {9103, 9102}},
        {"exact code setting",
         f([](auto& x) {
             x.inicioCodigo = QStringLiteral("C002");
             x.incluirInativas = true;
             x.pesquisaExata = true;
         }),
         {9102}},
        {"a typed % in the code is itself", f([](auto& x) { x.inicioCodigo = QStringLiteral("50%"); }), {9107}},
        {"start of the code holding a quote", f([](auto& x) { x.inicioCodigo = QStringLiteral("C'"); }), {}},
        {"city through the billing address",
         f([](auto& x) {
             x.idCidade = 9001;
             x.incluirInativas = true;
         }),
         {9101}},
        {"state through the billing address", f([](auto& x) { x.sgEstado = QStringLiteral("ZY"); }), {9102}},
        {"state and inactive: a delivery address does not count",
         f([](auto& x) {
             x.sgEstado = QStringLiteral("ZX");
             x.incluirInativas = true;
         }),
         {9101}},
        {"inactive persons on request",
         f([](auto& x) {
             x.parteNome = QStringLiteral("TRANSPORTES");
             x.incluirInativas = true;
         }),
         {9103}},
        {"inactive persons left out", f([](auto& x) { x.parteNome = QStringLiteral("TRANSPORTES"); }), {}},
        {"the box unchecked lifts the categories",
         f([](auto& x) {
             x.categorias.cliente = true;
             x.parteNome = QStringLiteral("A");
         }),
         {9101, 9102, 9106, 9104, 9105, 9107}},
        {"checked boxes are joined with or",
         f([](auto& x) {
             x.apenasCategorias = true;
             x.categorias.vendedor = true;
             x.categorias.motorista = true;
         }),
         {9106, 9104}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(busca(people::MontaPesquisaPessoaComercio(caso.filtro)), caso.esperadas);
    }
}

TEST_F(PesquisaPessoaComercio, ConfirmByCodeWithBothMessages)
{
    struct Caso {
        const char* codigo;
        const char* tipo;
        int esperado;
        const char* mensagem;  // empty: none
    };
    const Caso casos[] = {
        {"C001", "C", 9101, ""},
        {"C002", "C", 0, "Esta pessoa não pertence às categorias informadas."},
        {"ZZZ", "C", 0, "Código não Encontrado."},
        {"C'001", "C", 0, "Código não Encontrado."},
        {"C0021", "T", 9103, ""},  // no inactive filter
        {"C002", "", 9102, ""},    // no category restriction
    };
    auto& c = shared::mainConnection();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        Script::clearShown();
        const people::TipoPesquisaPessoa t = people::TipoPesquisaPessoaComercio(QString::fromLatin1(caso.tipo));
        Query lista(&c.IBDezeridi);
        EXPECT_EQ(people::ConfirmaPessoaPorCodigo(lista, QString::fromLatin1(caso.codigo), t.apenasCategorias, t.marcadas,
                                                  QString()),
                  caso.esperado);
        EXPECT_EQ(testsupport::ultimaMensagem(), QString::fromUtf8(caso.mensagem));
        if (*caso.mensagem) {
            EXPECT_EQ(Script::shown().back().icon, platform::ui::Icon::Warning);
        }
    }
}

TEST_F(PesquisaPessoaComercio, RestrictedSellerSeesOnlyHisClients)
{
    struct Caso {
        const char* tipo;
        int usuario;
        QList<int> esperadas;
    };
    const Caso casos[] = {
        {"C", 9201, {9108}},
        {"CF", 9201, {9102, 9108}},
        {"R", 9201, {9102, 9108, 9105}},
        {"T", 9201, {9106}},  // not a client role: no restriction
        {"C", 9202, {}},      // restricted without a person of his own
        {"CF", 9202, {9102}},
        {"C", 9203, {9101, 9108, 9107}},  // not restricted
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.tipo) + " " + std::to_string(caso.usuario));
        EXPECT_EQ(buscaTipo(QString::fromLatin1(caso.tipo), caso.usuario), caso.esperadas);
    }
    // "Confirmar" by code keeps to the restriction too: another seller's
    // client is unknown to him.
    auto& c = shared::mainConnection();
    const people::TipoPesquisaPessoa t = people::TipoPesquisaPessoaComercio(QStringLiteral("C"));
    const QString restricao = people::RestricaoClientePesquisaPessoa(QStringLiteral("C"), 9201);
    Query lista(&c.IBDezeridi);
    Script::clearShown();
    EXPECT_EQ(people::ConfirmaPessoaPorCodigo(lista, QStringLiteral("C001"), t.apenasCategorias, t.marcadas, restricao), 0);
    EXPECT_EQ(testsupport::ultimaMensagem(), "Código não Encontrado.");
    EXPECT_EQ(people::ConfirmaPessoaPorCodigo(lista, QStringLiteral("C003"), t.apenasCategorias, t.marcadas, restricao),
              9108);
}

TEST_F(PesquisaPessoaComercio, InclusionsRefuseInOrder)
{
    CategoriasRapidas cliente;
    cliente.cliente = true;
    struct CasoPJ {
        const char* cnpj;
        bool categorias;
        CampoInclusao campo;
        const char* mensagem;
    };
    const CasoPJ rapidas[] = {
        {"", true, CampoInclusao::Documento, "Informe o CNPJ"},
        {"1122233300018", true, CampoInclusao::Documento, "O campo CNPJ deve ter 14 dígitos"},
        {"11.222.333/0001-8", true, CampoInclusao::Documento, "O campo CNPJ deve ter 14 dígitos"},
        {"11444777000162", true, CampoInclusao::Documento, "Número do CNPJ incorreto."},
        {"11444777000161", false, CampoInclusao::Categorias, "Marque pelo menos uma das Categorias da Pessoa"},
        {"11.444.777/0001-61", true, CampoInclusao::Nenhum, ""},
    };
    for (const CasoPJ& caso : rapidas) {
        SCOPED_TRACE(caso.cnpj);
        Script::clearShown();
        QString cnpj = QString::fromLatin1(caso.cnpj);
        EXPECT_EQ(people::ValidaInclusaoRapidaPJ(cnpj, caso.categorias ? cliente : CategoriasRapidas{}), caso.campo);
        EXPECT_EQ(testsupport::ultimaMensagem(), QString::fromUtf8(caso.mensagem));
        if (caso.campo == CampoInclusao::Nenhum) {
            EXPECT_EQ(cnpj, "11444777000161");
        }
    }

    struct CasoPessoa {
        const char* nome;
        const char* documento;
        bool juridica;
        bool categorias;
        CampoInclusao campo;
        const char* mensagem;
    };
    const CasoPessoa pessoas[] = {
        {"  ", "", false, true, CampoInclusao::Nome, "Informe a Razão Social / Nome Completo"},
        {"JOSE", "", false, false, CampoInclusao::Categorias, "Marque pelo menos uma das Categorias da Pessoa"},
        {"JOSE", "123", false, true, CampoInclusao::Documento, "O CPF deve ter 11 dígitos"},
        {"JOSE", "52998224725", true, true, CampoInclusao::Documento, "O CNPJ deve ter 14 dígitos"},
        {"JOSE", "11444777000161", false, true, CampoInclusao::Documento, "O CPF deve ter 11 dígitos"},
        {"JOSE", "12345678900", false, true, CampoInclusao::Documento, "Número do CPF incorreto."},
        {"JOSE", "", false, true, CampoInclusao::Nenhum, ""},
        {"JOSE", "11144477735", false, true, CampoInclusao::Nenhum, ""},
        {"JOSE LTDA", "11444777000161", true, true, CampoInclusao::Nenhum, ""},
    };
    for (const CasoPessoa& caso : pessoas) {
        SCOPED_TRACE(std::string(caso.nome) + " " + caso.documento);
        Script::clearShown();
        QString documento = QString::fromLatin1(caso.documento);
        EXPECT_EQ(people::ValidaInclusaoPessoa(QString::fromLatin1(caso.nome), documento, caso.juridica,
                                               caso.categorias ? cliente : CategoriasRapidas{}),
                  caso.campo);
        EXPECT_EQ(testsupport::ultimaMensagem(), QString::fromUtf8(caso.mensagem));
    }
}

TEST_F(PesquisaPessoaComercio, NewPersonTakesGeneratorKeyAndParameters)
{
    const int maior = testsupport::leComitado(QStringLiteral("select max(id_pessoa) from cad_pessoa")).toInt();

    // Page 3: a natural person without a number, a quote in the name.
    people::NovaPessoaComercio fisica;
    fisica.nome = QStringLiteral("  JOÃO D'ÁVILA  ");
    fisica.nomePesquisa = QStringLiteral("JOÃO D'ÁVILA");
    fisica.categorias.cliente = true;
    fisica.categorias.motorista = true;
    const int id = people::GravaNovaPessoaComercio(fisica);
    EXPECT_GT(id, maior);
    const QString onde = QStringLiteral(" from cad_pessoa where id_pessoa = ") + QString::number(id);
    EXPECT_EQ(testsupport::leComitado(QStringLiteral("select nm_pessoa || '|' || nm_pesquisa || '|' || tp_pessoa || '|' || '[' ||"
                                " no_cnpj_cpf || ']' || id_regime_tributario_federal") + onde),
              QStringLiteral("JOÃO D'ÁVILA|JOÃO D'ÁVILA|F|[]-249"));
    EXPECT_EQ(testsupport::leComitado(QStringLiteral("select ct_cliente || ct_fornecedor || ct_fabrica || ct_transport || ct_empresa ||"
                                " ct_funcionario || ct_represent || ct_outros || ct_outros_2 || ct_outros_9 ||"
                                " st_ativo_inativo || st_selecionado || st_generico_captura_xml") + onde),
              QStringLiteral("SNNNNNNSNNSNN"));
    EXPECT_EQ(testsupport::leComitado(QStringLiteral("select case when dt_cadastro = current_date then 'hoje' end") + onde), "hoje");
    EXPECT_NE(testsupport::leComitado(QStringLiteral("select cd_pessoa") + onde), "<null>");
    EXPECT_EQ(testsupport::leComitado(QStringLiteral("select coalesce(no_ie_rg, 'nulo')") + onde), "nulo");

    // Page 2: the clipboard's text names the person, cut to 50 and 40.
    people::NovaPessoaComercio rapida;
    rapida.rapida = true;
    rapida.documento = QStringLiteral("11444777000161");
    rapida.textoClipboard = QStringLiteral(" ") + QString(60, QLatin1Char('X'));
    rapida.categorias.fornecedor = true;
    const int id2 = people::GravaNovaPessoaComercio(rapida);
    EXPECT_GT(id2, id);
    const QString onde2 = QStringLiteral(" from cad_pessoa where id_pessoa = ") + QString::number(id2);
    EXPECT_EQ(testsupport::leComitado(QStringLiteral("select char_length(nm_pessoa) || '|' || char_length(nm_pesquisa) || '|' || tp_pessoa"
                                " || '|' || no_cnpj_cpf || '|' || coalesce(id_regime_tributario_federal, 'nulo')")
                 + onde2),
              QStringLiteral("49|39|J|11444777000161|nulo"));
    EXPECT_NE(testsupport::leComitado(QStringLiteral("select cd_pessoa") + onde), testsupport::leComitado(QStringLiteral("select cd_pessoa") + onde2));
}

class InclusaoRapidaRegistro : public PesquisaPessoaComercio {
protected:
    void SetUp() override
    {
        PesquisaPessoaComercio::SetUp();
        server_ = std::make_unique<testsupport::FakeWebServer>();
        people::setCompanyRegistryAddress(server_->base() + QStringLiteral("/rf"));
        shared::setDesktopHooks({[this](const QUrl& u) {
                                     abertos_ << u.toString();
                                     return true;
                                 },
                                 {}});
    }
    void TearDown() override
    {
        shared::setDesktopHooks({});
        people::setCompanyRegistryAddress(QString());
        server_.reset();
        PesquisaPessoaComercio::TearDown();
    }
    std::unique_ptr<testsupport::FakeWebServer> server_;
    QStringList abertos_;
};

TEST_F(InclusaoRapidaRegistro, AnswerCompletesAndErrorLeavesThePerson)
{
    struct Caso {
        const char* cnpj;
        int status;
        const char* corpo;
        const char* nome;      // NM_PESSOA afterwards
        const char* mensagem;  // last message
    };
    const Caso casos[] = {
        {"11444777000161", 200,
         R"({"razao_social": "EMPRESA RAPIDA LTDA", "estabelecimento": {"nome_fantasia": "RAPIDA"}})",
         "EMPRESA RAPIDA LTDA", ""},
        {"34028316000103", 500, "erro", "34028316000103", "Não foi possível capturar os dados com este CNPJ."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.cnpj);
        server_->set(QStringLiteral("/rf/cnpj/") + QLatin1String(caso.cnpj), caso.status, caso.corpo);
        Script::clearShown();
        people::NovaPessoaComercio p;
        p.rapida = true;
        p.documento = QString::fromLatin1(caso.cnpj);
        p.categorias.cliente = true;
        const int id = people::IncluiPessoaComercio(p, true, 1);
        ASSERT_GT(id, 0);
        EXPECT_EQ(testsupport::leComitado(QStringLiteral("select nm_pessoa from cad_pessoa where id_pessoa = ") + QString::number(id)),
                  QString::fromUtf8(caso.nome));
        EXPECT_EQ(testsupport::ultimaMensagem(), QString::fromUtf8(caso.mensagem));
        EXPECT_TRUE(server_->asked().contains(QStringLiteral("/rf/cnpj/") + QLatin1String(caso.cnpj)));
        EXPECT_EQ(testsupport::leComitado(QStringLiteral("select st_ver_mapa_inc_pessoa from tab_parametro")), "S");
    }
    // Without the map nothing opens and the setting follows the box.
    people::NovaPessoaComercio p;
    p.nome = QStringLiteral("SEM MAPA");
    p.categorias.cliente = true;
    people::IncluiPessoaComercio(p, false, 1);
    EXPECT_EQ(testsupport::leComitado(QStringLiteral("select st_ver_mapa_inc_pessoa from tab_parametro")), "N");
    EXPECT_EQ(server_->asked().size(), 2) << "a page-3 person is not looked up";
}

}  // namespace
