#include "ImportaPessoasTest.h"

#include "people/UnPlanilhaPessoas.h"

#include <QDir>
#include <QProcess>
#include <minizip/zip.h>

using imports::BuscaPessoa;

namespace {

const QString kErroLinha = QStringLiteral("Erro Importação / Esta pessoa não foi incluída.");

struct CasoBusca {
    const char* nome;
    BuscaPessoa busca;
    bool atualizar;
    LinhaPessoa linha;
    int gravados;
    QStringList log;
    const char* consulta;
    const char* esperado;
};

TEST_F(ImportaPessoasSuite, ProcuraAtualizacaoECodigo)
{
    const QString divergentes = QStringLiteral("Não Atualizada / Atualização não realizada. CNPJ / CPF divergentes.");
    const std::vector<CasoBusca> casos = {
        {"CNPJ acha e não atualiza", BuscaPessoa::CnpjCpf, false, {{2, "Alfa novo"}, {4, "X9"}, {21, "111.111.111-11"}}, 0, {},
         "select nm_pessoa || '/' || (select count(*) from cad_pessoa) from cad_pessoa where id_pessoa = 1", "Alfa/3"},
        {"CNPJ vazio procura pelo código", BuscaPessoa::CnpjCpf, true, {{2, "Beta Nova"}, {4, "C2"}}, 1, {},
         "select nm_pessoa from cad_pessoa where id_pessoa = 2", "Beta Nova"},
        {"CNPJ 000.000.000-00 procura pelo código", BuscaPessoa::CnpjCpf, true, {{2, "Beta 3"}, {4, "C2"}, {21, "000.000.000-00"}},
         1, {}, "select nm_pessoa from cad_pessoa where id_pessoa = 2", "Beta 3"},
        {"código com CNPJ divergente", BuscaPessoa::Codigo, true, {{2, "Alfa X"}, {4, "C1"}, {21, "999"}}, 0, {divergentes},
         "select nm_pessoa from cad_pessoa where id_pessoa = 1", "Alfa"},
        {"código com CNPJ gravado e vazio na planilha", BuscaPessoa::Codigo, true, {{2, "Alfa X"}, {4, "C1"}}, 0, {divergentes},
         "select nm_pessoa from cad_pessoa where id_pessoa = 1", "Alfa"},
        {"código, pessoa sem CNPJ é atualizada", BuscaPessoa::Codigo, true, {{2, "Beta Y"}, {4, "C2"}, {21, "333"}}, 1, {},
         "select nm_pessoa || '/' || no_cnpj_cpf from cad_pessoa where id_pessoa = 2", "Beta Y/333"},
        {"nome com atualização recusa com linha no log", BuscaPessoa::Nome, true, {{2, "Alfa"}, {4, "Z"}}, 0,
         {"Não Atualizada / Atualização não realizada. A procura por Nome ou Nenhum não atualiza pessoas cadastradas."},
         "select cd_pessoa from cad_pessoa where id_pessoa = 1", "C1"},
        {"nenhum procura pelo código", BuscaPessoa::Nenhum, false, {{2, "Outro"}, {4, "C1"}}, 0, {},
         "select count(*) from cad_pessoa", "3"},
        {"atualizar sem achar insere com o código", BuscaPessoa::CnpjCpf, true, {{2, "Nova"}, {4, "N1"}, {21, "444"}}, 1, {},
         "select cd_pessoa from cad_pessoa where nm_pessoa = 'Nova'", "N1"},
        {"código de outra pessoa dá o próximo", BuscaPessoa::CnpjCpf, false, {{2, "Nova"}, {4, "C1"}, {21, "555"}}, 1, {},
         "select count(*) from cad_pessoa where nm_pessoa = 'Nova' and cd_pessoa <> 'C1' and cd_pessoa <> ''", "1"},
        {"1.234,56 é o limite ao incluir", BuscaPessoa::CnpjCpf, false, {{2, "Nova"}, {21, "666"}, {89, "1.234,56"}}, 1, {},
         "select cast(vl_limite_credito as varchar(20)) || '/' || coalesce(vl_saldo, 0) from cad_pessoa where nm_pessoa = 'Nova'",
         "1234.56/0.00"},
        {"1.234,56 é o saldo ao atualizar", BuscaPessoa::CnpjCpf, true, {{2, "Alfa"}, {21, "111.111.111-11"}, {89, "1.234,56"}}, 1,
         {}, "select cast(vl_saldo as varchar(20)) || '/' || coalesce(vl_limite_credito, 0) from cad_pessoa where id_pessoa = 1",
         "1234.56/0.00"},
        {"ativo vazio é inativo; padrões da inclusão", BuscaPessoa::CnpjCpf, false, {{1, "F"}, {2, "Nova"}, {5, "S"}, {21, "777"}},
         1, {},
         "select st_ativo_inativo || ct_cliente || ct_fornecedor || st_trib_pis || ct_tributacao_icms || st_selecionado"
         " from cad_pessoa where nm_pessoa = 'Nova'",
         "NSNSNN"},
        {"situação de crédito que não é número", BuscaPessoa::CnpjCpf, false, {{2, "Nova"}, {86, "abc"}}, 0, {kErroLinha},
         "select count(*) from cad_pessoa", "3"},
        {"data de cadastro que não é data fica sem", BuscaPessoa::CnpjCpf, false, {{2, "Nova"}, {30, "ontem"}}, 1, {},
         "select coalesce(cast(dt_cadastro as varchar(10)), 'vazia') from cad_pessoa where nm_pessoa = 'Nova'", "vazia"},
        {"data de cadastro lida", BuscaPessoa::CnpjCpf, false, {{2, "Nova"}, {30, "05/03/2024"}}, 1, {},
         "select cast(dt_cadastro as varchar(10)) from cad_pessoa where nm_pessoa = 'Nova'", "2024-03-05"},
    };
    for (const CasoBusca& caso : casos) {
        SCOPED_TRACE(caso.nome);
        reinicia();
        const imports::ResultadoQuadro r = importa({caso.linha}, caso.busca, caso.atualizar);
        EXPECT_EQ(r.lidos, 1);
        EXPECT_EQ(r.gravados, caso.gravados);
        EXPECT_EQ(tipos(r), caso.log);
        EXPECT_EQ(valor(caso.consulta), QString::fromUtf8(caso.esperado));
        EXPECT_EQ(abertos_.size(), caso.log.isEmpty() ? 0 : 1);
    }
}

TEST_F(ImportaPessoasSuite, TextosGravadosComoDigitadosEMesmoCnpjUmaPessoa)
{
    const imports::ResultadoQuadro r = importa({
        {{2, "O'Brien"}, {3, "'; drop table cad_pessoa --"}, {4, "O'B"}},
        {{2, "'; drop table cad_pessoa --"}, {21, "88.888.888/0001-88"}},
        {{2, "Mesma Empresa"}, {21, "88888888000188"}},
    });
    EXPECT_EQ(r.gravados, 2);
    EXPECT_TRUE(r.entradas.empty());
    EXPECT_EQ(valor("select nm_pesquisa || '|' || cd_pessoa from cad_pessoa where nm_pessoa = 'O''Brien'"),
              QStringLiteral("'; drop table cad_pessoa --|O'B"));
    EXPECT_EQ(valor("select count(*) from cad_pessoa where no_cnpj_cpf = '88888888000188'"), QStringLiteral("1"));
    EXPECT_EQ(valor("select nm_pessoa from cad_pessoa where no_cnpj_cpf = '88888888000188'"),
              QStringLiteral("'; drop table cad_pessoa --"));
}

TEST_F(ImportaPessoasSuite, FalhaNaLinhaTresNaoDeixaNadaDela)
{
    testsupport::execute({QStringLiteral(
        "create exception EX_IMPORTA_TESTE 'falha forçada'")});
    shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    testsupport::execute({QStringLiteral(
        "create trigger TESTE_IMPORTA_FALHA for cad_pessoa before insert as begin"
        " if (new.nm_pessoa = 'Terceira') then exception EX_IMPORTA_TESTE; end")});
    shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    auto linha = [](const QString& nome, const QString& doc) {
        return LinhaPessoa{{2, nome},      {21, doc},         {32, "Contato " + nome}, {52, "Rua " + nome}, {56, "01000-000"},
                           {57, "Campinas"}, {58, "SP"},        {59, "Brasil"},          {79, "Ramo " + nome}, {82, "9" + doc}};
    };
    const imports::ResultadoQuadro r = importa({linha("Primeira", "101"), linha("Segunda", "102"), linha("Terceira", "103"),
                                                linha("Quarta", "104"), linha("Quinta", "105")});
    testsupport::execute({QStringLiteral("drop trigger TESTE_IMPORTA_FALHA")});
    shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    EXPECT_EQ(r.lidos, 5);
    EXPECT_EQ(r.gravados, 4);
    ASSERT_EQ(r.entradas.size(), 1u);
    EXPECT_EQ(r.entradas[0].linha, 3);
    EXPECT_EQ(r.entradas[0].nome, QStringLiteral("Terceira"));
    EXPECT_EQ(tipos(r), QStringList{kErroLinha});
    for (const char* nome : {"Primeira", "Segunda", "Quarta", "Quinta"}) {
        SCOPED_TRACE(nome);
        const QString n = QString::fromUtf8(nome);
        EXPECT_EQ(valor(QStringLiteral("select (select count(*) from cad_contato_pessoa c where c.id_pessoa = p.id_pessoa) || '/'"
                                       " || (select count(*) from cad_end_pessoa e where e.id_pessoa = p.id_pessoa) || '/'"
                                       " || (select nm_atividade from tab_atividade a where a.id_atividade = p.id_atividade) || '/'"
                                       " || (select nm_pessoa from cad_pessoa v where v.id_pessoa = p.id_vendedor)"
                                       " from cad_pessoa p where p.nm_pessoa = '%1'")
                          .arg(n)),
                  QStringLiteral("1/1/Ramo %1/Vendedor 9%2").arg(n, valor(QStringLiteral("select no_cnpj_cpf from cad_pessoa where nm_pessoa = '%1'").arg(n))));
    }
    // Nothing of row 3: no person, seller, activity, contact or address.
    EXPECT_EQ(valor("select count(*) from cad_pessoa where nm_pessoa in ('Terceira', 'Vendedor 9103')"), QStringLiteral("0"));
    EXPECT_EQ(valor("select count(*) from tab_atividade where nm_atividade = 'Ramo Terceira'"), QStringLiteral("0"));
    EXPECT_EQ(valor("select count(*) from cad_contato_pessoa where nm_contato = 'Contato Terceira'"), QStringLiteral("0"));
    EXPECT_EQ(valor("select count(*) from cad_end_pessoa where nm_logradouro = 'Rua Terceira'"), QStringLiteral("0"));
    // The city the first row created serves the others.
    EXPECT_EQ(valor("select count(*) from tab_cidade where upper(nm_cidade) = 'CAMPINAS'"), QStringLiteral("1"));
    testsupport::execute({QStringLiteral("drop exception EX_IMPORTA_TESTE")});
    shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
}

// A file the import must refuse before any row: the message, no log, no person.
struct CasoArquivo {
    const char* nome;
    std::function<QString(const QString& pasta)> cria;
    const char* inicioMensagem;
};

void escreveZip(const QString& caminho)
{
    zipFile z = zipOpen64(QFile::encodeName(caminho).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(z, nullptr);
    const zip_fileinfo info{};
    ASSERT_EQ(zipOpenNewFileInZip64(z, "leia-me.txt", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0), ZIP_OK);
    const char texto[] = "isto não é uma planilha";
    ASSERT_EQ(zipWriteInFileInZip(z, texto, sizeof texto - 1), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(z), ZIP_OK);
    ASSERT_EQ(zipClose(z, nullptr), ZIP_OK);
}

TEST_F(ImportaPessoasSuite, ArquivosRecusadosSemGravarNada)
{
    const char* abertura = "O sistema não conseguiu criar o Arquivo de Importação no Formato Excel.";
    const char* layout = "A planilha";
    const std::vector<CasoArquivo> casos = {
        {"planilha de mais de 50 MB", [](const QString& p) {
             const QString c = p + QStringLiteral("/grande.xlsx");
             QFile f(c);
             f.open(QIODevice::WriteOnly);
             f.write("PK\x03\x04");
             f.resize(imports::kTamanhoMaximoPlanilha + 1);
             return c;
         }, abertura},
        {"zip que não é planilha", [](const QString& p) {
             const QString c = p + QStringLiteral("/zip.xlsx");
             escreveZip(c);
             return c;
         }, abertura},
        {"xlsx cortado", [this](const QString& p) {
             const QString inteira = planilha({{{2, "Ana"}}}, true, QStringLiteral("inteira.xlsx"));
             QFile f(inteira);
             f.open(QIODevice::ReadOnly);
             const QByteArray bytes = f.readAll();
             const QString c = p + QStringLiteral("/cortada.xlsx");
             QFile s(c);
             s.open(QIODevice::WriteOnly);
             s.write(bytes.left(bytes.size() / 2));
             return c;
         }, abertura},
        {"xls malformado", [](const QString& p) {
             const QString c = p + QStringLiteral("/velha.xls");
             QFile s(c);
             s.open(QIODevice::WriteOnly);
             s.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\x07'));
             return c;
         }, abertura},
        {"planilha diária de 93 colunas", [](const QString& p) {
             const QString c = p + QStringLiteral("/2026-01-01 1 Pessoas.xlsx");
             platform::workbook::Writer w(c);
             auto& s = w.addSheet();
             for (int col = 0; col < 93; ++col)
                 s.writeText(0, col, QStringLiteral("v%1").arg(col + 1));
             w.close();
             return c;
         }, layout},
    };
    for (const CasoArquivo& caso : casos) {
        SCOPED_TRACE(caso.nome);
        platform::ui::Script::clearShown();
        const QString arquivo = caso.cria(pasta_.path());
        const QStringList antes = QDir(pasta_.path()).entryList(QDir::Files);
        const imports::ResultadoQuadro r =
            imports::ImportaPlanilhaPessoas(arquivo, {}, shared::mainConnection().IBDezeridi);
        EXPECT_EQ(r.fim, imports::ResultadoQuadro::Fim::Abandonado);
        EXPECT_TRUE(r.log.isEmpty());
        EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files), antes);
        ASSERT_EQ(platform::ui::Script::shown().size(), 1u);
        EXPECT_TRUE(platform::ui::Script::shown()[0].text.startsWith(QString::fromUtf8(caso.inicioMensagem)))
            << platform::ui::Script::shown()[0].text.toStdString();
        EXPECT_EQ(valor("select count(*) from cad_pessoa"), QStringLiteral("3"));
    }
    // Headings of the firm's own wording: the columns are read by position
    // and the person is imported.
    platform::ui::Script::clearShown();
    const QString titulos = pasta_.filePath(QStringLiteral("titulos.xlsx"));
    {
        platform::workbook::Writer w(titulos);
        auto& s = w.addSheet();
        const QStringList& t = imports::TitulosLayoutPessoas();
        for (int col = 0; col < t.size(); ++col)
            s.writeText(0, col, col == 11 ? QStringLiteral("Representante") : t[col]);
        s.writeText(1, 0, QStringLiteral("F"));
        s.writeText(1, 1, QStringLiteral("Ana Titulos"));
        w.close();
    }
    const imports::ResultadoQuadro r = imports::ImportaPlanilhaPessoas(titulos, {}, shared::mainConnection().IBDezeridi);
    EXPECT_EQ(r.gravados, 1);
    EXPECT_EQ(valor("select count(*) from cad_pessoa where nm_pessoa = 'Ana Titulos'"), QStringLiteral("1"));
}

}  // namespace
