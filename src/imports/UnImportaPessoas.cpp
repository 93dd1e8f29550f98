#include "imports/UnImportaPessoas.h"

#include "people/UnPlanilhaPessoas.h"
#include "platform/core/Decimal.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnFuncoes.h"

#include <QDate>
#include <stdexcept>

namespace imports {

using platform::db::Params;
using platform::db::Transaction;

namespace {

const QString kPesTituloVendedor = QStringLiteral("Nome Vendedor que atende");
constexpr int kPesColunasLayout = 89;
constexpr int kPesColunasExportacao = 91;

// Empty text as null.
QVariant pesTexto(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }
// A flag column: empty gives "N", anything else as it stands.
QString pesMarca(const QString& t) { return t.isEmpty() ? QStringLiteral("N") : t; }

QDate pesData(const QString& t)
{
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

}  // namespace

QString TituloPrimeiraColunaPessoas() { return QStringLiteral("Tipo de Pessoa (F/J)"); }

const QStringList& TitulosLayoutPessoas()
{
    static const QStringList t = [] {
        QStringList l = people::TitulosPlanilhaPadrao();
        l.removeAt(86);  // "Nome Transportado"
        l.removeAt(82);  // "Nome Vendedor que atende"
        return l;
    }();
    return t;
}

int ImportaPessoas::coluna(int c) const
{
    if (!layout91_ || c <= 82)
        return c;
    return c <= 85 ? c + 1 : c + 2;
}

QString ImportaPessoas::ValidaLayout(const PlanilhaQuadro& p)
{
    layout91_ = false;
    const bool cabecalho = p.texto(1, 1).trimmed() == TituloPrimeiraColunaPessoas();
    // The columns are read by position: headings of the firm's own wording
    // are no reason to refuse the sheet. The people export's sheet is told
    // by its seller's name at column 83.
    if (cabecalho)
        layout91_ = p.texto(1, 83).trimmed().compare(kPesTituloVendedor, Qt::CaseInsensitive) == 0;
    const int ultima = layout91_ ? kPesColunasExportacao : kPesColunasLayout;
    if (p.ultimaColuna() > ultima)
        for (int r = 1; r <= p.ultimaLinha(); ++r)
            for (int c = ultima + 1; c <= p.ultimaColuna(); ++c)
                if (!p.texto(r, c).isEmpty())
                    return QStringLiteral("A planilha tem dados além da coluna %1, a última do layout da importação de pessoas "
                                          "(linha %2, coluna %3).\nNenhuma pessoa foi importada.")
                        .arg(ultima)
                        .arg(r)
                        .arg(c);
    return {};
}

ConfiguracaoQuadro ImportaPessoas::configuracao()
{
    ConfiguracaoQuadro c;
    c.folhaLog = QStringLiteral("Pessoas");
    c.tituloCodigo = QStringLiteral("Código");
    c.tituloNome = QStringLiteral("Nome");
    c.colunaCodigo = 4;
    c.colunaNome = 2;
    c.colunaParada = 2;
    c.primeiraLinha = [](const PlanilhaQuadro& p) { return p.texto(1, 1).trimmed() == TituloPrimeiraColunaPessoas() ? 2 : 1; };
    c.validaLayout = [this](const PlanilhaQuadro& p) { return ValidaLayout(p); };
    c.descricaoErroLinha = [](const QString&) { return QStringLiteral("Esta pessoa não foi incluída."); };
    c.aoDesfazerLinha = [this] { esquece(); };
    return c;
}

void ImportaPessoas::esquece()
{
    cadastros_.clear();
    paises_.clear();
    cidades_.clear();
    estados_.clear();
}

QString ProximoCodigoPessoaImportacao(Transaction& tr)
{
    // The generator never gives a code twice; a code this run's open
    // transaction already took is passed over.
    for (;;) {
        const QString codigo = ::ProximoCodigoPessoa();
        if (!platform::db::exists(tr, QStringLiteral("select 1 from cad_pessoa where cd_pessoa = :c"), {{"c", codigo}}))
            return codigo;
    }
}

void ImportaPessoas::ImportaLinha(QuadroImportacao& q, Transaction& tr)
{
    auto cel = [&](int c89) { return q.celulaAparada(coluna(c89)); };
    const QString nome = cel(2);
    if (nome.isEmpty())
        return q.RecusaLinha(QStringLiteral("Faltou Informação"), QStringLiteral("Não tem o Nome Completo da Pessoa"));
    const QString codigo = cel(4);
    const QString documentoCelula = cel(21);
    const QString documento = SomenteLetrasNumeros(documentoCelula);

    // The search, the sheet's texts bound as parameters.
    QString condicao;
    QVariant valor;
    if (opcoes_.busca == BuscaPessoa::CnpjCpf && !documentoCelula.isEmpty() && documentoCelula != QLatin1String("000.000.000-00")) {
        condicao = QStringLiteral("no_cnpj_cpf = :v");
        valor = documento;
    } else if (opcoes_.busca == BuscaPessoa::Nome) {
        // The name as it is stored (its first 50 characters).
        condicao = QStringLiteral("nm_pessoa = :v");
        valor = nome.left(50).trimmed();
    } else {
        condicao = QStringLiteral("cd_pessoa = :v");
        valor = codigo;
    }
    const int idEncontrado = platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 id_pessoa from cad_pessoa where ") + condicao + QStringLiteral(" order by id_pessoa"),
        {{"v", valor}}, 0);

    const bool insere = idEncontrado == 0;
    // A seller or carrier an earlier row of this run created from its
    // number is this row's person: filled as a new one, whatever the
    // update option, so its name, date and defaults are the sheet's.
    const bool completa = !insere && provisorias_.contains(idEncontrado);
    const bool nova = insere || completa;
    if (!nova && !opcoes_.atualizar)
        return;  // found, left untouched: no contacts or addresses either
    if (!nova) {
        // The update refusal check.
        if (opcoes_.busca == BuscaPessoa::Nome || opcoes_.busca == BuscaPessoa::Nenhum)
            return q.RecusaLinha(QStringLiteral("Não Atualizada"),
                                 QStringLiteral("Atualização não realizada. A procura por Nome ou Nenhum não atualiza pessoas "
                                                "cadastradas."));
        if (opcoes_.busca == BuscaPessoa::Codigo) {
            const QString gravado = platform::db::scalarOr<QString>(
                tr, QStringLiteral("select first 1 no_cnpj_cpf from cad_pessoa where cd_pessoa = :c order by id_pessoa"),
                {{"c", codigo}}, QString()).trimmed();
            if (!gravado.isEmpty() && gravado != documento)
                return q.RecusaLinha(QStringLiteral("Não Atualizada"),
                                     QStringLiteral("Atualização não realizada. CNPJ / CPF divergentes."));
        } else {
            const QString gravado = platform::db::scalarOr<QString>(
                tr, QStringLiteral("select first 1 no_cnpj_cpf from cad_pessoa where no_cnpj_cpf = :c order by id_pessoa"),
                {{"c", documento}}, QString()).trimmed();
            if (!gravado.isEmpty() && gravado != documento)
                return q.RecusaLinha(QStringLiteral("Não Atualizada"),
                                     QStringLiteral("Atualização não realizada. CNPJ / CPF não encontrado."));
        }
    }

    // Columns 1 to 31.
    Params campos;
    auto poe = [&campos](const char* nomeCampo, const QVariant& v) { campos.emplace_back(QString::fromLatin1(nomeCampo), v); };
    poe("TP_PESSOA", pesTexto(cel(1)));
    poe("NM_PESSOA", nome.left(50).trimmed());
    poe("NM_PESQUISA", pesTexto(cel(3).left(40).trimmed()));
    if (nova) {
        QString novo;
        if (completa && codigo.isEmpty())
            novo = platform::db::scalarOr<QString>(tr, QStringLiteral("select cd_pessoa from cad_pessoa where id_pessoa = :id"),
                                                   {{"id", idEncontrado}}, QString());
        else if (opcoes_.busca == BuscaPessoa::Codigo && !opcoes_.atualizar && !codigo.isEmpty())
            novo = codigo;
        else if (!codigo.isEmpty()
                 && !platform::db::exists(tr, QStringLiteral("select 1 from cad_pessoa where cd_pessoa = :c and id_pessoa <> :id"),
                                          {{"c", codigo}, {"id", idEncontrado}}))
            novo = codigo;
        else
            novo = ProximoCodigoPessoaImportacao(tr);
        poe("CD_PESSOA", novo);
    } else if (!codigo.isEmpty()) {
        poe("CD_PESSOA", codigo);
    }
    static const char* const kPesMarcas[] = {"CT_CLIENTE",  "CT_FORNECEDOR", "CT_FABRICA",   "CT_EMPRESA",   "CT_OUTROS",
                                             "CT_TRANSPORT", "CT_FUNCIONARIO", "CT_REPRESENT", "CT_OUTROS_2", "CT_OUTROS_3",
                                             "CT_OUTROS_4", "CT_OUTROS_5",   "CT_OUTROS_6",  "CT_OUTROS_7", "CT_OUTROS_8",
                                             "CT_OUTROS_9"};
    // A person an earlier row made seller or carrier stays one.
    QStringList marcasMantidas;
    if (completa)
        for (const char* c : {"CT_REPRESENT", "CT_TRANSPORT"})
            if (platform::db::exists(tr, QStringLiteral("select 1 from cad_pessoa where id_pessoa = :id and ") + QString::fromLatin1(c)
                                             + QStringLiteral(" = 'S'"),
                                     {{"id", idEncontrado}}))
                marcasMantidas << QString::fromLatin1(c);
    for (int i = 0; i < 16; ++i)
        poe(kPesMarcas[i], marcasMantidas.contains(QLatin1String(kPesMarcas[i])) ? QStringLiteral("S") : pesMarca(cel(5 + i)));
    poe("NO_CNPJ_CPF", pesTexto(documento));
    poe("NO_IE_RG", pesTexto(cel(22)));
    poe("ST_SELECIONADO", QStringLiteral("N"));
    poe("NO_NIRE", pesTexto(cel(23)));
    poe("NO_INSC_MUNICIPAL", pesTexto(cel(24)));
    poe("CD_PRODUTOR", pesTexto(cel(25)));
    // The export writes the ICMS flag under this heading: its own sheet
    // puts it back there; the users' layout holds the taxpayer category.
    poe(layout91_ ? "CT_TRIBUTACAO_ICMS" : "CT_CONTRIBUINTE_ICMS", pesTexto(cel(26)));
    poe("CT_CATEGORIA", pesTexto(cel(27)));
    poe("CD_CONTABIL", pesTexto(cel(28)));
    poe("NM_WEB_SITE", pesTexto(cel(29)));
    if (!cel(30).isEmpty()) {
        const QDate d = pesData(cel(30));
        if (d.isValid())
            poe("DT_CADASTRO", d);
    }
    poe("ST_ATIVO_INATIVO", pesMarca(cel(31)));
    // Linked registers: a link changes only when its column holds a value.
    auto liga = [&](const char* campo, int id) {
        if (id != 0)
            poe(campo, id);
    };
    liga("ID_ATIVIDADE", LocalizaCadastro(tr, Cadastro::Atividade, cel(79)));
    liga("ID_REGIAO_VENDA", LocalizaCadastro(tr, Cadastro::RegiaoVenda, cel(80)));
    liga("ID_REGIAO_VENDA2", LocalizaCadastro(tr, Cadastro::RegiaoVenda, cel(81)));
    if (!cel(82).isEmpty())
        liga("ID_VENDEDOR", LocalizaVendedorTransportadora(tr, cel(82), 1));
    liga("ID_GRUPO_EMPRESA", LocalizaCadastro(tr, Cadastro::GrupoEmpresa, cel(83)));
    liga("ID_TABELA_PRECO", LocalizaCadastro(tr, Cadastro::TabelaPreco, cel(84)));
    if (!cel(85).isEmpty())
        liga("ID_TRANSPORTADORA", LocalizaVendedorTransportadora(tr, cel(85), 2));
    // Credit situation, restriction, observations, amount.
    if (cel(86).isEmpty()) {
        poe("ID_ST_CREDITO", QVariant());
    } else {
        bool ok = false;
        const int situacao = cel(86).toInt(&ok);
        if (!ok)
            throw std::runtime_error("credit situation is not a number");
        poe("ID_ST_CREDITO", situacao);
    }
    poe("TX_RESTRICAO", pesTexto(cel(87)));
    poe("TX_OBS_PESSOA", pesTexto(cel(88)));
    if (!cel(89).isEmpty()) {
        const std::optional<platform::Decimal> valorCelula = platform::Decimal::parseBrazilian(cel(89));
        if (!valorCelula)
            throw std::runtime_error("amount is not a number");
        // The export's last column is the balance, whatever its heading.
        poe(nova && !layout91_ ? "VL_LIMITE_CREDITO" : "VL_SALDO", platform::db::dec(*valorCelula));
    }

    int idPessoa = idEncontrado;
    if (nova) {
        for (const char* c : {"ST_TRIB_COFINS", "ST_TRIB_CSLL", "ST_TRIB_IRPJ", "ST_TRIB_PIS", "CT_AVALIACAO_META_VENDA"})
            poe(c, QStringLiteral("S"));
        for (const char* c :
             {"CT_TRIBUTACAO_IPI", "CT_TRIBUTACAO_ICMS", "CT_MENSALISTA", "ST_CONTRATO", "ST_RENOVACAO_AUTOMATICA", "ST_COMIISAO_AD2",
              "ST_COMIISAO_AD3", "ST_COMIISAO_AD4", "ST_COMIISAO_AD5", "ST_CREDITO_FAT", "ST_CREDITO_FAT2", "ST_CREDITO_FAT3",
              "ST_CREDITO_FAT4", "ST_CREDITO_FAT5", "ST_DEDUZIR_ICMS_CUSTO", "ST_TRIB_ISS", "ST_ATUALIZAR_POTENCIAL",
              "ST_EMITENTE_NFE", "ST_EMITENTE_NFSE", "ST_EMITENTE_NFCE", "ST_EMITENTE_MDFE", "CD_OP_PRECO_PRODUTO",
              "ST_CLAU_23_CONV_52_2017", "ST_GENERICO_CAPTURA_XML"})
            if (!(layout91_ && qstrcmp(c, "CT_TRIBUTACAO_ICMS") == 0))
                poe(c, QStringLiteral("N"));
        poe("VL_AVALIACAO_GERAL", 0);
    }
    if (insere) {
        idPessoa = int(platform::db::nextKey(tr, QStringLiteral("GEN_CAD_PESSOA_ID_PESSOA")));
        poe("ID_PESSOA", idPessoa);
        QStringList colunas, marcas;
        for (const auto& [c, v] : campos) {
            colunas << c;
            marcas << QLatin1Char(':') + c;
        }
        platform::db::exec(tr,
                           QStringLiteral("insert into cad_pessoa (") + colunas.join(QLatin1Char(',')) + QStringLiteral(") values (")
                               + marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                           campos);
    } else {
        QStringList atribuicoes;
        for (const auto& [c, v] : campos)
            atribuicoes << c + QStringLiteral(" = :") + c;
        campos.emplace_back(QStringLiteral("ID_PESSOA_CHAVE"), idPessoa);
        platform::db::exec(tr,
                           QStringLiteral("update cad_pessoa set ") + atribuicoes.join(QLatin1Char(','))
                               + QStringLiteral(" where id_pessoa = :ID_PESSOA_CHAVE"),
                           campos);
    }
    q.ContaGravado();
    provisorias_.remove(idPessoa);
    ImportaContatos(q, tr, idPessoa, nova);
    ImportaEnderecos(q, tr, idPessoa, nova);
}

ResultadoQuadro ImportaPlanilhaPessoas(const QString& arquivo, const OpcoesImportaPessoas& opcoes, platform::db::Database& banco,
                                       const QuadroImportacao::Progresso& progresso)
{
    ImportaPessoas importa(opcoes);
    QuadroImportacao quadro(importa.configuracao(), banco);
    return quadro.Executa(
        arquivo, [&importa](QuadroImportacao& q, Transaction& tr) { importa.ImportaLinha(q, tr); }, progresso);
}

}  // namespace imports
