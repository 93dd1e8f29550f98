#include "shell/UnBuscaRapida.h"

#include "shared/UnCampoFixo.h"
#include "shared/UnFuncoes.h"
#include "shared/UnTexto.h"
#include "shell/UnPainelControle.h"

#include <tuple>

using platform::Decimal;
using platform::db::Database;
using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::FieldType;
using platform::db::Query;

namespace shell {

namespace {

bool sim(const Query& q, const char* column) { return q.fieldByName(QString::fromLatin1(column)).asString() == QLatin1String("S"); }

// The main-phone contact of the person p, read for the rows fetched only.
const char* const kContatoPrincipal =
    " (select first 1 c.nm_contato from cad_contato_pessoa c where c.id_pessoa = p.id_pessoa"
    " and c.st_fone_principal = 'S' order by c.id_contato_pessoa + 0) as nm_contato,"
    " (select first 1 c.no_fone from cad_contato_pessoa c where c.id_pessoa = p.id_pessoa"
    " and c.st_fone_principal = 'S' order by c.id_contato_pessoa + 0) as no_telefone";

// The persons' statement of the code search: the condition and the order
// apply to cad_pessoa alone, and the main contact is read outside the sorted
// set, so a page costs the same whatever the number of matches.
QString consultaPessoas(const QString& condicao)
{
    return QStringLiteral(" SELECT p.*,") + QLatin1String(kContatoPrincipal)
           + QStringLiteral(" FROM (SELECT cad_pessoa.id_pessoa, cad_pessoa.nm_pesquisa, cad_pessoa.nm_pessoa, cad_pessoa.no_cnpj_cpf,"
                            " cad_pessoa.ct_funcionario, cad_pessoa.cd_pessoa, cad_pessoa.id_st_credito"
                            " FROM cad_pessoa ")
           + condicao + QStringLiteral(" ORDER BY cad_pessoa.nm_pesquisa) p");
}

// The name search filters and sorts the narrow copy of the names
// (cad_pessoa_busca) and reads the register for the rows fetched. The left
// join keeps the sorted names as the outer stream, so their order holds; the
// user's restriction, written on cad_pessoa, joins the register inside.
QString consultaPessoasPorNome(const QString& condicao, const QString& restricao)
{
    return QStringLiteral(" SELECT p.id_pessoa, p.nm_pesquisa, pe.nm_pessoa, pe.no_cnpj_cpf, pe.ct_funcionario, pe.cd_pessoa,"
                          " pe.id_st_credito,")
           + QLatin1String(kContatoPrincipal) + QStringLiteral(" FROM (SELECT b.id_pessoa, b.nm_pesquisa FROM cad_pessoa_busca b")
           + (restricao.isEmpty() ? QString() : QStringLiteral(" join cad_pessoa on cad_pessoa.id_pessoa = b.id_pessoa"))
           + QStringLiteral(" where ") + condicao + restricao
           + QStringLiteral(" ORDER BY b.nm_pesquisa) p left join cad_pessoa pe on pe.id_pessoa = p.id_pessoa");
}

// A typed word as a "like" pattern found anywhere, and its comparison with
// a column. A typed "%" or "_" stays a plain character through an escape,
// written only when the word has one: a pattern without it is matched much
// faster. The pattern goes as a varchar(kTamanhoPadrao); a word is cut at a
// length no name comes near, which finds what the whole word finds: nothing.
constexpr int kTamanhoPadrao = 1024;

bool temCuringa(const QString& palavra) { return palavra.contains(QLatin1Char('%')) || palavra.contains(QLatin1Char('_')); }

QString padraoContem(const QString& palavra)
{
    const bool escapa = temCuringa(palavra);
    QString padrao = QStringLiteral("%");
    for (const QChar c : palavra.left(kTamanhoPadrao / 2 - 2)) {
        if (escapa && (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\')))
            padrao += QLatin1Char('\\');
        padrao += c;
    }
    return padrao + QLatin1Char('%');
}

// "coluna like <the upper-cased pattern p<indice>>", for the word typed.
QString comparaPadrao(const QString& coluna, int indice, const QString& palavra)
{
    return coluna + QStringLiteral(" like upper(cast(:p%1 as varchar(%2)))").arg(indice).arg(kTamanhoPadrao)
           + (temCuringa(palavra) ? QStringLiteral(" escape '\\'") : QString());
}

const char* const kColunasProduto =
    " SELECT %1cp.id_produto, cp.nm_produto, cp.cd_produto, cp.cd_local, cp.vl_atacado, cp.vl_venda, cp.vl_compra,"
    " cp.vl_custo, cp.vl_maximo, cp.vl_minimo, cpe.QT_ESTOQUE_ATUAL, cpe.QT_SAIDA_PEND"
    " FROM cad_produto cp left join VW_PRODUTO_ESTOQUE cpe on (cpe.id_produto = cp.id_produto)";

QString restricaoPessoa(const ContextoBusca& c)
{
    // Whole, whatever operators the condition joins.
    return c.restricaoCliente && !c.restricaoCadPessoa.trimmed().isEmpty()
               ? QStringLiteral(" and (") + c.restricaoCadPessoa + QStringLiteral(")")
               : QString();
}

QString restricaoProduto(const ContextoBusca& c)
{
    return c.restricaoProdutos
               ? QStringLiteral(" and cp.id_produto in (select id_produto from cad_produto_usuario where id_usuario = ")
                     + QString::number(c.codusuario) + QLatin1Char(')')
               : QString();
}

QString somenteVenda(const ContextoBusca& c) { return c.somenteVenda ? QStringLiteral(" AND cp.ST_VENDA = 'S'") : QString(); }

FieldDef campo(const char* nome, FieldType tipo, const char* titulo = nullptr, int largura = 0, bool visivel = true)
{
    FieldDef d;
    d.name = QString::fromLatin1(nome);
    d.type = tipo;
    if (titulo)
        d.displayLabel = QString::fromUtf8(titulo);
    d.displayWidth = largura;
    d.visible = visivel;
    return d;
}

FieldDef calculado(const char* nome, FieldType tipo, const char* titulo, int largura)
{
    FieldDef d = campo(nome, tipo, titulo, largura);
    d.kind = FieldKind::Calculated;
    return d;
}

}  // namespace

ContextoBusca LeContextoBusca(int codusuario, const QString& restricaoCadPessoa, Database& database)
{
    ContextoBusca c;
    c.codusuario = codusuario;
    c.restricaoCadPessoa = restricaoCadPessoa;
    Query q(&database);
    q.setSql(QStringLiteral("select ST_RESTRICAO_CLI, ST_RH, ST_RESTRICAO_PRO, ST_RESTRICAO_PRO_VENDA, ST_RESTRICAO_PRO_SEG"
                            " from SIS_USUARIO where ID_USUARIO = :usuario"));
    q.setParam(QStringLiteral("usuario"), codusuario);
    q.open();
    if (!q.isEmpty()) {
        c.restricaoCliente = sim(q, "ST_RESTRICAO_CLI");
        c.departamentoRH = sim(q, "ST_RH");
        c.somenteVenda = sim(q, "ST_RESTRICAO_PRO");
        c.restricaoProdutos = sim(q, "ST_RESTRICAO_PRO_VENDA") || sim(q, "ST_RESTRICAO_PRO_SEG");
    }
    q.close();
    q.setSql(QStringLiteral("select ST_PESQUISA_EXATA_PESSOA, ST_PESQUISA_EXATA_PRODUTO from TAB_PARAMETRO where ID_PARAMETRO = 1"));
    q.open();
    if (!q.isEmpty()) {
        c.exataPessoa = sim(q, "ST_PESQUISA_EXATA_PESSOA");
        c.exataProduto = sim(q, "ST_PESQUISA_EXATA_PRODUTO");
    }
    return c;
}

bool PreparaBuscaPessoaNome(Query& query, const QString& texto, const ContextoBusca& contexto)
{
    const QStringList palavras = texto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (palavras.isEmpty())
        return false;
    // Every word must occur in the search name, or every word in the name.
    // The stored copies are upper case; the database upper-cases the typed
    // word by the same rule, accents included.
    QStringList pesquisa, nome;
    for (int i = 0; i < palavras.size(); ++i) {
        pesquisa << comparaPadrao(QStringLiteral("b.nm_pesquisa_maiusc"), i, palavras[i]);
        nome << comparaPadrao(QStringLiteral("b.nm_pessoa_maiusc"), i, palavras[i]);
    }
    query.close();
    query.setSql(consultaPessoasPorNome(QStringLiteral("((") + pesquisa.join(QStringLiteral(" and ")) + QStringLiteral(") or (")
                                            + nome.join(QStringLiteral(" and ")) + QStringLiteral("))"),
                                        restricaoPessoa(contexto)));
    for (int i = 0; i < palavras.size(); ++i)
        query.setParam(QStringLiteral("p%1").arg(i), padraoContem(palavras[i]));
    return true;
}

bool PreparaBuscaPessoaCodigo(Query& query, const QString& texto, const ContextoBusca& contexto)
{
    const QString codigo = texto.toUpper();
    const QString documento = SomenteLetrasNumeros(texto).toUpper();
    if (codigo.trimmed().isEmpty())
        return false;
    // "starting with" keeps a typed "%" or "_" a plain character.
    const QString op = contexto.exataPessoa ? QStringLiteral(" = ") : QStringLiteral(" starting with ");
    QString condicao = QStringLiteral("Upper(cad_pessoa.cd_pessoa)") + op + QStringLiteral(":codigo");
    // A text with no letter or digit names no document number: it would
    // otherwise match every person.
    if (!documento.isEmpty())
        condicao += QStringLiteral(" or cad_pessoa.no_cnpj_cpf") + op + QStringLiteral(":documento");
    query.close();
    query.setSql(consultaPessoas(QStringLiteral(" WHERE (") + condicao + QLatin1Char(')') + restricaoPessoa(contexto)));
    query.setParam(QStringLiteral("codigo"), codigo);
    if (!documento.isEmpty())
        query.setParam(QStringLiteral("documento"), documento);
    return true;
}

void PreparaPesquisaAvancada(Query& query, const PesquisaSql& sql)
{
    query.close();
    query.clearParams();
    query.setSql(sql.text);
    for (const auto& [nome, valor] : sql.params)
        query.setParam(nome, valor);
}

void PreparaPesquisaAvancadaPessoas(Query& query, const PesquisaSql& sql)
{
    PesquisaSql comContato = sql;
    comContato.text = QStringLiteral(" SELECT p.*,") + QLatin1String(kContatoPrincipal) + QStringLiteral(" FROM (") + sql.text
                      + QStringLiteral(") p");
    PreparaPesquisaAvancada(query, comContato);
}

bool PreparaBuscaProdutoNome(Query& query, const QString& texto, const ContextoBusca& contexto)
{
    const QStringList palavras = texto.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (palavras.isEmpty())
        return false;
    QStringList condicoes;
    for (int i = 0; i < palavras.size(); ++i)
        condicoes << QStringLiteral("(cp.nm_produto containing :p%1 or cp.ds_produto_nf containing :p%1)").arg(i);
    query.close();
    query.setSql(QString::fromLatin1(kColunasProduto).arg(QString()) + QStringLiteral(" where 1=1 and (")
                 + condicoes.join(QStringLiteral(" and ")) + QLatin1Char(')') + somenteVenda(contexto) + restricaoProduto(contexto)
                 + QStringLiteral(" ORDER BY cp.nm_produto"));
    for (int i = 0; i < palavras.size(); ++i)
        query.setParam(QStringLiteral("p%1").arg(i), palavras[i]);
    return true;
}

bool PreparaBuscaProdutoCodigo(Query& query, const QString& texto, const ContextoBusca& contexto)
{
    const QString codigo = texto.toUpper();
    if (codigo.trimmed().isEmpty())
        return false;
    query.close();
    query.setSql(QString::fromLatin1(kColunasProduto).arg(QStringLiteral("distinct "))
                 + QStringLiteral(" inner join cad_produto_codigo cpc on (cpc.id_produto = cp.id_produto") + restricaoProduto(contexto)
                 + QStringLiteral(") WHERE Upper(cpc.cd_produto)")
                 + (contexto.exataProduto ? QStringLiteral(" = ") : QStringLiteral(" starting with ")) + QStringLiteral(":codigo")
                 + somenteVenda(contexto) + QStringLiteral(" ORDER BY cp.nm_produto"));
    query.setParam(QStringLiteral("codigo"), codigo);
    return true;
}

QString TextoCpfCnpj(const QString& numero, bool funcionario, bool departamentoRH)
{
    if (funcionario && !departamentoRH)
        return QStringLiteral("Acesso Restrito");
    return FormataCNPJCPF(numero);
}

Decimal EstoqueDisponivel(const Decimal& atual, const Decimal& saidaPendente)
{
    const Decimal d = atual - saidaPendente;
    return d > Decimal() ? d : Decimal();
}

unsigned CorSituacaoCredito(int idStCredito)
{
    if (idStCredito == 2)
        return 0xFFFF00u;
    if (idStCredito == 3)
        return 0xFF0000u;
    return 0xFFFFFFu;
}

void DeclaraCamposPessoa(DataSet& ds, bool departamentoRH)
{
    ds.addField(campo("NM_PESSOA", FieldType::VarChar, "Razão Social / Nome Completo", 168));
    ds.addField(campo("NM_PESQUISA", FieldType::VarChar, "Nome Fantasia / Nome Social", 192));
    ds.addField(campo("NO_TELEFONE", FieldType::VarChar, "Telefone", 76));
    ds.addField(campo("NM_CONTATO", FieldType::VarChar, "Nome do Contato", 96));
    ds.addField(calculado("CPF_CNPJ", FieldType::VarChar, "CNPJ / CPF", 103));
    ds.addField(campo("CD_PESSOA", FieldType::VarChar, "Código", 55));
    for (const char* oculto : {"ID_PESSOA", "NO_CNPJ_CPF", "CT_FUNCIONARIO", "ID_ST_CREDITO"})
        ds.addField(campo(oculto, oculto[0] == 'I' ? FieldType::Integer : FieldType::VarChar, nullptr, 0, false));
    ds.OnCalcFields = [departamentoRH](DataSet& d) {
        d.setFieldValue(QStringLiteral("CPF_CNPJ"),
                        TextoCpfCnpj(d.fieldByName(QStringLiteral("NO_CNPJ_CPF")).asString(),
                                     d.fieldByName(QStringLiteral("CT_FUNCIONARIO")).asString() == QLatin1String("S"), departamentoRH));
    };
}

void DeclaraCamposProduto(DataSet& ds)
{
    ds.addField(campo("NM_PRODUTO", FieldType::VarChar, "Nome do Produto", 285));
    ds.addField(campo("CD_PRODUTO", FieldType::VarChar, "Código", 121));
    FieldDef estoque = campo("QT_ESTOQUE_ATUAL", FieldType::Numeric, "Estoque", 60);
    estoque.scale = 3;
    ds.addField(estoque);
    FieldDef disponivel = calculado("calcEstoqueDisponivel", FieldType::Numeric, "Disponível", 58);
    disponivel.scale = 3;
    ds.addField(disponivel);
    ds.addField(campo("CD_LOCAL", FieldType::VarChar, "Local", 61));
    // The two price places of the grid, filled from the price each user
    // chooses for them (wholesale and retail as designed).
    for (auto [nome, titulo, largura] : {std::tuple{"PRECO1", "Atacado", 54}, std::tuple{"PRECO2", "Varejo", 50}}) {
        FieldDef preco = calculado(nome, FieldType::Numeric, titulo, largura);
        preco.scale = 4;
        preco.tag = 1;
        ds.addField(preco);
    }
    for (const char* nome : {"VL_ATACADO", "VL_VENDA", "VL_COMPRA", "VL_CUSTO", "VL_MAXIMO", "VL_MINIMO"}) {
        FieldDef preco = campo(nome, FieldType::Numeric, nullptr, 0, false);
        preco.scale = 4;
        preco.tag = 1;
        ds.addField(preco);
    }
    ds.addField(campo("ID_PRODUTO", FieldType::Integer, nullptr, 0, false));
    FieldDef pendente = campo("QT_SAIDA_PEND", FieldType::Numeric, nullptr, 0, false);
    pendente.scale = 3;
    ds.addField(pendente);
    DefineColunasPreco(ds, 5, 6, QString());
}

void DefineColunasPreco(DataSet& ds, int cdPreco1, int cdPreco2, const QString& mascaraValor)
{
    QString campos[2] = {QStringLiteral("VL_ATACADO"), QStringLiteral("VL_VENDA")};
    const int escolha[2] = {cdPreco1, cdPreco2};
    const char* lugares[2] = {"PRECO1", "PRECO2"};
    for (int i = 0; i < 2; ++i) {
        FieldDef& lugar = ds.fieldDef(QString::fromLatin1(lugares[i]));
        lugar.displayLabel = QString::fromLatin1(i == 0 ? "Atacado" : "Varejo");
        if (const std::optional<ColunaPreco> c = ColunaPrecoUsuario(escolha[i])) {
            campos[i] = c->campo;
            lugar.displayLabel = c->titulo;
        }
        lugar.displayFormat = mascaraValor;
    }
    ds.OnCalcFields = [campos](DataSet& d) {
        d.setFieldValue(QStringLiteral("calcEstoqueDisponivel"),
                        QVariant::fromValue(EstoqueDisponivel(d.fieldByName(QStringLiteral("QT_ESTOQUE_ATUAL")).asDecimal(),
                                                              d.fieldByName(QStringLiteral("QT_SAIDA_PEND")).asDecimal())));
        for (int i = 0; i < 2; ++i)
            d.setFieldValue(QStringLiteral("PRECO%1").arg(i + 1),
                            campos[i].isEmpty() || d.fieldByName(campos[i]).isNull()
                                ? QVariant()
                                : QVariant::fromValue(d.fieldByName(campos[i]).asDecimal()));
    };
}

void DeclaraCamposEndereco(DataSet& ds)
{
    ds.addField(campo("NM_LOGRADOURO", FieldType::VarChar, "Endereço", 296));
    ds.addField(campo("DS_NUMERO", FieldType::VarChar, "Número", 41));
    ds.addField(campo("DS_COMPLEMENTO", FieldType::VarChar, "Complem.", 55));
    ds.addField(campo("NM_BAIRRO", FieldType::VarChar, "Bairro", 65));
    ds.addField(campo("NM_CIDADE", FieldType::VarChar, "Cidade", 66));
    ds.addField(campo("NM_PESSOA", FieldType::VarChar, "Nome da Pessoa", 165));
    ds.addField(campo("ID_PESSOA", FieldType::Integer, nullptr, 0, false));
}

}  // namespace shell
