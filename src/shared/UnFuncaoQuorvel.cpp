#include "shared/UnFuncaoQuorvel.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnProgressoGeral.h"
#include "shared/UnValorUnico.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <map>
#include <stdexcept>
#include <vector>

using platform::Decimal;
using platform::db::Database;
using platform::db::FieldType;
using platform::db::Rows;
using shared::defaultTransaction;
namespace wb = platform::workbook;
namespace ui = platform::ui;

namespace shared {

namespace {

WorkbookOpener& opener()
{
    static WorkbookOpener current;
    return current;
}

}  // namespace

void setWorkbookOpener(WorkbookOpener value) { opener() = std::move(value); }

void openWorkbook(const QString& path)
{
    if (opener())
        opener()(path);
}

bool workbookInUse(const QString& path)
{
    const QFileInfo arquivo(path);
    if (!arquivo.exists())
        return false;
    return !arquivo.isWritable()
           || QFileInfo::exists(arquivo.dir().filePath(QStringLiteral(".~lock.") + arquivo.fileName() + QLatin1Char('#')));
}

QString workbookPath(const QString& programFolder, const QString& name)
{
    return workbookPath(programFolder, QStringLiteral("Excel"), name);
}

QString workbookPath(const QString& programFolder, const QString& folder, const QString& name)
{
    QString safe;
    for (QChar c : name.trimmed()) {
        static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
        safe += c.unicode() < 32 || forbidden.contains(c) ? QLatin1Char('_') : c;
    }
    // A name of dots alone would name a folder.
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    if (safe.isEmpty())
        safe = QStringLiteral("Planilha");
    return platform::joinPath(platform::joinPath(programFolder, folder), safe + QStringLiteral(".xlsx"));
}

}  // namespace shared

namespace {

const QString kTitulo = QStringLiteral("Aviso do Sistema");
const QString kSemRegistro = QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo.");

// Fields whose expressions are aggregates: they stay out of the GROUP BY.
const QSet<int> kCamposAgregados = {25, 37, 39, 40, 41, 42, 63, 82, 124, 125, 126, 130,
                                    145, 150, 151, 152, 153, 154, 157, 158, 160};

QString idFuncao(int value) { return QString::number(value); }

// The questions the joins ask of a model.
class Modelo {
public:
    Modelo(int idRelatorio, Database& database) : id_(idRelatorio), database_(database) {}

    // Has the model a column among these fields?
    bool coluna(const QString& campos) const
    {
        // The fields are the rules' own lists of numbers.
        return platform::db::exists(defaultTransaction(database_),
                                    QStringLiteral(" select 1 from tab_relatorio_coluna trc where trc.id_relatorio = :id"
                                                   " and trc.id_relatorio_campo in (")
                                        + campos + QStringLiteral(")"),
                                    {{"id", id_}});
    }
    // Has it a parameter row for these filter items of one table?
    bool filtro(int tabela, const QString& itens) const
    {
        return platform::db::exists(
            defaultTransaction(database_),
            QStringLiteral(" select 1 from tab_relatorio_parametro trp left join fix_relatorio_filtro frf"
                           " on (frf.id_relatorio_filtro = trp.id_relatorio_filtro) where trp.id_relatorio = :id"
                           " and frf.id_relatorio_tabela = :tabela and frf.no_item_combo in (")
                + itens + QStringLiteral(")"),
            {{"id", id_}, {"tabela", tabela}});
    }
    int relatorio() const { return id_; }
    Database& database() const { return database_; }

private:
    int id_;
    Database& database_;
};

// The joins of one level in their fixed order, each once.
class Juncoes {
public:
    void add(const QString& alias, const QString& texto)
    {
        if (aliases_.contains(alias))
            return;
        aliases_.insert(alias);
        sql_ += texto;
    }
    bool has(const QString& alias) const { return aliases_.contains(alias); }
    const QString& sql() const { return sql_; }

private:
    QSet<QString> aliases_;
    QString sql_;
};

const QString kQuotedS = QStringLiteral("'S'");

QString juncoesProdutos(const Modelo& m)
{
    Juncoes j;
    const QString pro = QStringLiteral(" inner join cad_produto pro on (mci.id_produto = pro.id_produto)");
    struct Dependente {
        const char* alias;
        const char* campos;
        const char* texto;
    };
    static const Dependente dependentes[] = {
        {"cp_fab", "30", " left join cad_pessoa cp_fab on (pro.id_fabrica = cp_fab.id_pessoa)"},
        {"ttp", "31", " left join tab_tipo_produto ttp on (pro.id_tp_produto = ttp.id_tp_produto)"},
        {"tgp", "32", " left join tab_grupo_produto tgp on (pro.id_gr_produto = tgp.id_gr_produto)"},
        {"ta_pro", "33", " left join tab_atividade ta_pro on (pro.id_atividade = ta_pro.id_atividade)"},
        {"tcc", "34", " left join tab_centro_custo tcc on (pro.id_centro_custo = tcc.id_centro_custo)"},
        {"clas", "132", " left join tab_opcao_tabela clas on (clas.id_opcao_tabela = pro.ID_CLASSE_ABC)"},
    };
    if (m.coluna(QStringLiteral("26,27,28,29,58,118,119,120,121,122,123,150,157"))
        || m.filtro(2, QStringLiteral("0,1,2,3,4,5,6")))
        j.add(QStringLiteral("pro"), pro);
    for (const Dependente& d : dependentes) {
        if (!m.coluna(QString::fromLatin1(d.campos)))
            continue;
        j.add(QStringLiteral("pro"), pro);
        j.add(QString::fromLatin1(d.alias), QString::fromUtf8(d.texto));
    }
    return j.sql();
}

QString juncoesDocumento(const Modelo& m)
{
    Juncoes j;
    static const std::map<int, QString> porCampo = {
        {76, QStringLiteral(" left join tab_plano_pagto plano on (plano.ID_PLANO_PAGTO = mc.ID_PLANO_PAGTO)")},
        {77, QStringLiteral(" left join FIX_TP_PAGTO Frm on (frm.ID_TP_PAGTO = mc.ID_TP_PAGTO)")},
        {78, QStringLiteral(" left join cad_conta conta on (conta.id_conta = mc.ID_CONTA)")},
        {106, QStringLiteral(" left join fix_situacao_orcamento fso on (fso.id_situacao_orcamento = mc.id_situacao_orcamento)")},
        {171, QStringLiteral(" left join tab_canal_divulgacao tcd on (tcd.id_canal_divulgacao = mc.id_canal_divulgacao)")},
    };
    for (Rows q = platform::db::open(defaultTransaction(m.database()),
                                     QStringLiteral(" select id_relatorio_campo from tab_relatorio_coluna trc where trc.id_relatorio = :id"
                                                    " and trc.id_relatorio_campo in (76,77,78,106,171,174) order by trc.id_relatorio_campo "),
                                     {{"id", m.relatorio()}});
         !q.eof(); q.next()) {
        const auto it = porCampo.find(q[0].asInteger());
        if (it != porCampo.end())
            j.add(QString::number(it->first), it->second);
    }
    if (m.coluna(QStringLiteral("174")) || m.filtro(4, QStringLiteral("2")))
        j.add(QStringLiteral("ftmf"),
              QStringLiteral(" inner join fix_tp_mov_estoque ftmf on (ftmf.id_tp_mov_estoque = mc.id_tp_mov_estoque)"));
    if (m.coluna(QStringLiteral("161,162,163,164,165")))
        j.add(QStringLiteral("cep_cli_fat"),
              QStringLiteral(" left join cad_end_pessoa cep_cli_fat on (cep_cli_fat.id_end_pessoa = mc.id_end_faturamento)"
                             " left join tab_cidade tc_cli_fat on (cep_cli_fat.id_cidade = tc_cli_fat.id_cidade)"));
    if (m.coluna(QStringLiteral("166,167,168,169,170")))
        j.add(QStringLiteral("cep_cli_ent"),
              QStringLiteral(" left join cad_end_pessoa cep_cli_ent on (cep_cli_ent.id_end_pessoa = mc.id_end_entrega)"
                             " left join tab_cidade tc_cli_ent on (cep_cli_ent.id_cidade = tc_cli_ent.id_cidade)"));
    return j.sql();
}

QString juncoesCliente(const Modelo& m)
{
    Juncoes j;
    const QString cpCli = QStringLiteral(" inner join cad_pessoa cp_cli on (cp_cli.id_pessoa = mc.id_destinatario_remetente)");
    const bool trv = m.coluna(QStringLiteral("5")) || m.filtro(1, QStringLiteral("2"));
    const bool ta = m.coluna(QStringLiteral("6")) || m.filtro(1, QStringLiteral("3"));
    const bool tge = m.coluna(QStringLiteral("7")) || m.filtro(1, QStringLiteral("4"));
    const bool regime = m.coluna(QStringLiteral("155"));
    const bool propria = m.coluna(QStringLiteral("1,2,3,4,59,60,61,62,63,64,65,84,85,88,89,90,91,92,93,94,95,96,97,98,99,100,101,102,103"))
                         || m.filtro(1, QStringLiteral("0,1,5,6,9"));
    if (propria || trv || ta || tge || regime)
        j.add(QStringLiteral("cp_cli"), cpCli);
    if (trv)
        j.add(QStringLiteral("trv_cli"),
              QStringLiteral(" left join tab_regiao_venda trv_cli on (cp_cli.id_regiao_venda = trv_cli.id_regiao_venda)"));
    if (ta)
        j.add(QStringLiteral("ta"), QStringLiteral(" left join tab_atividade ta on (cp_cli.id_atividade = ta.id_atividade)"));
    if (tge)
        j.add(QStringLiteral("tge"),
              QStringLiteral(" left join tab_grupo_empresa tge on (cp_cli.id_grupo_empresa = tge.id_grupo_empresa)"));
    if (m.coluna(QStringLiteral("8,9,43,44,45,128")) || m.filtro(1, QStringLiteral("7,8")))
        j.add(QStringLiteral("cep_cli"),
              QStringLiteral(" left join cad_end_pessoa cep_cli on (cep_cli.id_pessoa = mc.id_destinatario_remetente and cep_cli.st_fatura = ")
                  + kQuotedS + QStringLiteral(") left join tab_cidade tc_cli on (cep_cli.id_cidade = tc_cli.id_cidade)"));
    if (regime)
        j.add(QStringLiteral("regime"),
              QStringLiteral(" left join tab_opcao_tabela regime on (regime.id_opcao_tabela = cp_cli.ID_REGIME_TRIBUTARIO_FEDERAL)"));
    if (m.coluna(QStringLiteral("49,50,51,52,53,129"))) {
        // Without the client join, one of its own stands for it.
        if (!j.has(QStringLiteral("cp_cli")))
            j.add(QStringLiteral("cp_cli_entrega"),
                  QStringLiteral(" inner join cad_pessoa cp_cli_entrega on (cp_cli_entrega.id_pessoa = mc.id_destinatario_remetente)"));
        j.add(QStringLiteral("cep_cli_entrega"),
              QStringLiteral(" left join cad_end_pessoa cep_cli_entrega on (cep_cli_entrega.id_pessoa = mc.id_destinatario_remetente"
                             " and cep_cli_entrega.st_entrega = ")
                  + kQuotedS
                  + QStringLiteral(") left join tab_cidade tc_cli_entrega on (cep_cli_entrega.id_cidade = tc_cli_entrega.id_cidade)"));
    }
    struct Contato {
        const char* alias;
        const char* campos;
        const char* marca;
    };
    static const Contato contatos[] = {
        {"ccp_cli", "46,48", "st_fone_principal"},
        {"ccp_cli_e", "47", "st_email_principal"},
        {"ccp_cli_cc", "87", "st_contato_comercial"},
    };
    for (const Contato& c : contatos) {
        if (!m.coluna(QString::fromLatin1(c.campos)))
            continue;
        if (!j.has(QStringLiteral("cp_cli")) && !j.has(QStringLiteral("cp_cli_entrega")))
            j.add(QStringLiteral("cp_cli"), cpCli);
        const QString alias = QString::fromLatin1(c.alias);
        j.add(alias, QStringLiteral(" left join cad_contato_pessoa %1 on (%1.id_pessoa = mc.id_destinatario_remetente and %1.%2 = ")
                         .arg(alias, QString::fromLatin1(c.marca))
                         + kQuotedS + QStringLiteral(")"));
    }
    return j.sql();
}

QString juncoesVendedor(const Modelo& m)
{
    Juncoes j;
    const bool supervisor = m.coluna(QStringLiteral("14,15")) || m.filtro(3, QStringLiteral("2"));
    if (m.coluna(QStringLiteral("10,11")) || m.filtro(3, QStringLiteral("3,4")) || supervisor)
        j.add(QStringLiteral("cp_ven"), QStringLiteral(" left join cad_pessoa cp_ven on (cp_ven.id_pessoa = mc.id_vendedor)"));
    if (m.coluna(QStringLiteral("12,13")) || m.filtro(3, QStringLiteral("0,1")))
        j.add(QStringLiteral("cep_ven"),
              QStringLiteral(" left join cad_end_pessoa cep_ven on (cep_ven.id_pessoa = mc.id_vendedor and cep_ven.st_fatura = ")
                  + kQuotedS + QStringLiteral(") left join tab_cidade tc_ven on (cep_ven.id_cidade = tc_ven.id_cidade)"));
    if (supervisor)
        j.add(QStringLiteral("cp_sup"), QStringLiteral(" left join cad_pessoa cp_sup on (cp_sup.id_pessoa = cp_ven.id_representante)"));
    if (m.coluna(QStringLiteral("79")))
        j.add(QStringLiteral("vend2"), QStringLiteral(" left join cad_pessoa vend2 on (mc.id_vendedor2 = vend2.id_pessoa)"));
    return j.sql();
}

QString juncoesOperacao(const Modelo& m)
{
    Juncoes j;
    const bool tco = m.coluna(QStringLiteral("19")) || m.filtro(4, QStringLiteral("0"));
    const bool ftmn = m.coluna(QStringLiteral("117")) || m.filtro(4, QStringLiteral("2"));
    if (m.coluna(QStringLiteral("16,17,18,41,42,63")) || m.filtro(4, QStringLiteral("1,2")) || tco || ftmn)
        j.add(QStringLiteral("tno"), QStringLiteral(" inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"));
    if (tco)
        j.add(QStringLiteral("tco"),
              QStringLiteral(" left join tab_classe_operacao tco on (tco.id_classe_operacao = tno.id_classe_operacao)"));
    if (ftmn)
        j.add(QStringLiteral("ftmn"),
              QStringLiteral(" inner join FIX_TP_MOV_ESTOQUE ftmn on (ftmn.ID_TP_MOV_ESTOQUE = tno.ID_TP_MOV_ESTOQUE)"));
    return j.sql();
}

// The values a model chose for the filters of one table, by item.
struct Escolhas {
    std::map<int, QStringList> chaves;   // id_opcao_filtro, in row order
    std::map<int, QStringList> estados;  // sg_estado
    std::map<int, QString> disponivel;   // st_disponivel_venda of the last row
    std::map<int, std::pair<QDate, QDate>> periodos;  // the last row's dates

    bool tem(int item) const { return chaves.count(item) && !chaves.at(item).isEmpty(); }
    QString lista(int item) const { return chaves.count(item) ? chaves.at(item).join(QLatin1Char(',')) : QString(); }
};

Escolhas leEscolhas(int idRelatorio, int tabela, Database& database)
{
    Escolhas e;
    platform::db::Transaction& tr = defaultTransaction(database);
    for (Rows filtros = platform::db::open(tr,
                                           QStringLiteral(" select frf.id_relatorio_filtro, frf.no_item_combo from fix_relatorio_filtro frf"
                                                          " where frf.id_relatorio_tabela = :tabela"),
                                           {{"tabela", tabela}});
         !filtros.eof(); filtros.next()) {
        const int item = filtros[1].asInteger();
        for (Rows valores = platform::db::open(tr,
                                               QStringLiteral(" select * from tab_relatorio_parametro where id_relatorio_filtro = :filtro"
                                                              " and id_relatorio = :id order by id_relatorio_parametro"),
                                               {{"filtro", filtros[0].asInteger()}, {"id", idRelatorio}});
             !valores.eof(); valores.next()) {
            const auto chave = valores["ID_OPCAO_FILTRO"];
            if (!chave.isNull())
                e.chaves[item] << idFuncao(chave.asInteger());
            const QString estado = valores["SG_ESTADO"].asString().trimmed();
            if (!estado.isEmpty())
                e.estados[item] << estado;
            e.disponivel[item] = valores["ST_DISPONIVEL_VENDA"].asString().trimmed();
            e.periodos[item] = {valores["DT_INICIAL"].asDate(), valores["DT_FINAL"].asDate()};
        }
    }
    return e;
}

// A column name read from a catalogue row, checked to be one: the
// catalogues are the database's own, and a name is never anything else.
QString nomeColuna(const QString& nome)
{
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    const QString limpo = nome.trimmed();
    if (!identificador.match(limpo).hasMatch())
        throw std::runtime_error(QStringLiteral("Nome de coluna inválido no catálogo de relatórios: %1").arg(limpo).toStdString());
    return limpo;
}

// "name1 = :p1, ..." for a list of states, as parameters.
QStringList estadosComoParametros(const QStringList& estados, const QString& prefixo, QVariantMap& parametros)
{
    QStringList nomes;
    for (const QString& estado : estados) {
        const QString nome = QStringLiteral("%1_%2").arg(prefixo).arg(parametros.size() + 1);
        parametros.insert(nome, estado);
        nomes << QLatin1Char(':') + nome;
    }
    return nomes;
}

QString dataSql(const QDate& data) { return QLatin1Char('\'') + data.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\''); }

TrechoSql filtrosProdutos(int idRelatorio, Database& database)
{
    const Escolhas e = leEscolhas(idRelatorio, 2, database);
    TrechoSql t;
    // Individual products say it all.
    if (e.tem(6)) {
        t.sql = QStringLiteral(" and mci.id_produto in(") + e.lista(6) + QStringLiteral(")");
        return t;
    }
    static const char* const colunas[] = {"pro.id_fabrica", "pro.id_tp_produto", "pro.id_gr_produto", "pro.id_atividade",
                                          "pro.id_centro_custo"};
    for (int item = 0; item < 5; ++item)
        if (e.tem(item))
            t.sql += QStringLiteral(" and %1 in(").arg(QLatin1String(colunas[item])) + e.lista(item) + QStringLiteral(")");
    if (e.disponivel.count(5))
        t.sql += e.disponivel.at(5) == QLatin1String("S") ? QStringLiteral(" and  pro.st_venda = 'S'")
                                                          : QStringLiteral(" and  pro.st_venda = 'N'");
    return t;
}

TrechoSql filtrosClientes(int idRelatorio, Database& database)
{
    const Escolhas e = leEscolhas(idRelatorio, 1, database);
    TrechoSql t;
    if (e.tem(9)) {
        t.sql = QStringLiteral(" and mc.id_destinatario_remetente in (") + e.lista(9) + QStringLiteral(")");
        return t;
    }
    if (e.tem(0)) {
        const bool todas = platform::db::scalarOr<QString>(
                               defaultTransaction(database),
                               QStringLiteral(" select st_exigir_categoria from tab_relatorio where id_relatorio = :id"),
                               {{"id", idRelatorio}}, QString())
                               .trimmed()
                           == QLatin1String("S");
        QStringList termos;
        for (const QString& chave : e.chaves.at(0)) {
            const QString nome = platform::db::scalarOr<QString>(
                defaultTransaction(database),
                QStringLiteral(" Select NM_CATEGORIA from fix_relatorio_categoria where id_relatorio_categoria = :chave"),
                {{"chave", chave.toInt()}}, QString());
            if (!nome.trimmed().isEmpty())
                termos << QStringLiteral("cp_cli.") + nomeColuna(nome) + QStringLiteral(" = ") + kQuotedS;
        }
        if (!termos.isEmpty())
            t.sql += QStringLiteral(" and (") + termos.join(todas ? QStringLiteral(" and ") : QStringLiteral(" or ")) + QStringLiteral(")");
    }
    static const char* const colunas[] = {nullptr, "cp_cli.id_potencial", "cp_cli.id_regiao_venda", "cp_cli.id_atividade",
                                          "cp_cli.id_grupo_empresa"};
    for (int item = 1; item <= 4; ++item)
        if (e.tem(item))
            t.sql += QStringLiteral(" and %1 in(").arg(QLatin1String(colunas[item])) + e.lista(item) + QStringLiteral(")");
    if (e.periodos.count(5)) {
        const auto& [inicial, final] = e.periodos.at(5);
        t.sql += QStringLiteral(" and cp_cli.dt_cadastro between ") + dataSql(inicial) + QStringLiteral(" and ") + dataSql(final);
    }
    if (e.tem(6)) {
        QStringList termos;
        for (const QString& chave : e.chaves.at(6))
            termos << (chave == QLatin1String("1") ? QStringLiteral(" cp_cli.st_ativo_inativo = 'S'")
                                                   : QStringLiteral(" cp_cli.st_ativo_inativo = 'N'"));
        t.sql += QStringLiteral(" and (") + termos.join(QStringLiteral(" or ")) + QStringLiteral(")");
    }
    if (e.estados.count(7) && !e.estados.at(7).isEmpty()) {
        QStringList termos;
        for (const QString& p : estadosComoParametros(e.estados.at(7), QStringLiteral("sg_estado_cli"), t.parametros))
            termos << QStringLiteral("tc_cli.sg_estado = ") + p;
        t.sql += QStringLiteral(" and (") + termos.join(QStringLiteral(" or ")) + QStringLiteral(")");
    }
    if (e.tem(8))
        t.sql += QStringLiteral(" and tc_cli.id_cidade in (") + e.lista(8) + QStringLiteral(")");
    return t;
}

TrechoSql filtrosVendedores(int idRelatorio, Database& database)
{
    const Escolhas e = leEscolhas(idRelatorio, 3, database);
    TrechoSql t;
    if (e.tem(4)) {
        // An operation matches when any of its five sellers was chosen.
        const QString l = e.lista(4);
        t.sql = QStringLiteral(" and ( ( mc.id_vendedor in (%1) ) or ( mc.id_vendedor2 in (%1) ) or ( mc.id_vendedor3 in (%1) ) or"
                               " ( mc.id_vendedor4 in (%1) ) or ( mc.id_vendedor5 in (%1) )  ) ")
                    .arg(l);
        return t;
    }
    if (e.tem(3))
        t.sql += QStringLiteral(" and ( cp_ven.id_regiao_venda in(") + e.lista(3) + QStringLiteral(") ) ");
    if (e.tem(2))
        t.sql += QStringLiteral(" and ( cp_ven.id_representante in(") + e.lista(2) + QStringLiteral(") ) ");
    if (e.estados.count(0) && !e.estados.at(0).isEmpty())
        t.sql += QStringLiteral(" and ( tc_ven.sg_estado in( ")
                 + estadosComoParametros(e.estados.at(0), QStringLiteral("sg_estado_ven"), t.parametros).join(QLatin1Char(','))
                 + QStringLiteral(") ) ");
    if (e.tem(1))
        t.sql += QStringLiteral(" and ( tc_ven.id_cidade in (") + e.lista(1) + QStringLiteral(") ) ");
    return t;
}

TrechoSql filtrosOperacoes(int idRelatorio, Database& database)
{
    const Escolhas e = leEscolhas(idRelatorio, 4, database);
    TrechoSql t;
    if (e.tem(3)) {
        t.sql = QStringLiteral(" and mc.id_nat_operacao in(") + e.lista(3) + QStringLiteral(")");
        return t;
    }
    if (e.tem(0))
        t.sql += QStringLiteral(" and tco.id_classe_operacao in(") + e.lista(0) + QStringLiteral(")");
    if (e.tem(1)) {
        QStringList termos;
        for (const QString& chave : e.chaves.at(1)) {
            const QString nome = platform::db::scalarOr<QString>(
                defaultTransaction(database),
                QStringLiteral(" Select NM_TP_OPERACAO from fix_relatorio_tp_operacao where id_relatorio_tp_operacao = :chave"),
                {{"chave", chave.toInt()}}, QString());
            if (!nome.trimmed().isEmpty())
                termos << QStringLiteral("tno.") + nomeColuna(nome) + QStringLiteral(" = ") + kQuotedS;
        }
        if (!termos.isEmpty())
            t.sql += QStringLiteral(" and (") + termos.join(QStringLiteral(" or ")) + QStringLiteral(")");
    }
    if (e.tem(2))
        t.sql += QStringLiteral(" and tno.id_tp_mov_estoque in(") + e.lista(2) + QStringLiteral(")");
    return t;
}

// The columns of the model in order: field and expression or heading.
struct Coluna {
    int campo;
    QString texto;
};

std::vector<Coluna> colunasModelo(int idRelatorio, const QString& coluna, Database& database)
{
    std::vector<Coluna> colunas;
    for (Rows q = platform::db::open(defaultTransaction(database),
                                     QStringLiteral(" select trc.id_relatorio_campo, trc.no_coluna, frc.%1 from tab_relatorio_coluna trc"
                                                    " left join fix_relatorio_campo frc on (trc.id_relatorio_campo = frc.id_relatorio_campo)"
                                                    " where trc.id_relatorio = :id order by trc.no_coluna")
                                         .arg(coluna),
                                     {{"id", idRelatorio}});
         !q.eof(); q.next())
        colunas.push_back({q[0].asInteger(), q[2].asString()});
    return colunas;
}

// Cancels the run: the message when interactive, then the silent abort;
// quietly false otherwise.
bool recusa(bool interativo, const QString& texto, ui::Icon icone)
{
    if (!interativo)
        return false;
    ui::messageBox(texto, icone);
    throw platform::SilentAbort();
}

// Makes the "Excel" folder of a workbook path; false when it cannot.
bool criaPasta(const QString& caminho, bool interativo, ui::Icon icone)
{
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (QDir().mkpath(pasta))
        return true;
    return recusa(interativo, QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta), icone);
}

// A workbook open in the office suite: the file cannot be written, or the
// suite keeps its lock file (".~lock.<name>#") beside it, as it does on a
// system that lets an open file be replaced.
bool planilhaEmUso(const QString& caminho) { return shared::workbookInUse(caminho); }


// How a decimal column shows, by its name.
struct MascaraDecimal {
    QString formato;      // workbook number format; empty is General
    bool percentual = false;  // the value goes divided by 100
};

MascaraDecimal mascaraDecimal(const QString& nome, const QString& quantidade, const QString& valor)
{
    const QString n = nome.toUpper();
    auto em = [&n](std::initializer_list<const char*> nomes) {
        for (const char* x : nomes)
            if (n == QLatin1String(x))
                return true;
        return false;
    };
    // The parameter masks are kept with "," for thousands and "." for
    // decimals, the other masks the Brazilian way.
    if (em({"QT_PRODUTO", "QTDE_VENDA"}))
        return {wb::maskFormatCode(InverteVirgulaPonto(quantidade))};
    if (em({"QTDE_VENDA_AVALIACAO_GERAL"}))
        return {wb::maskFormatCode(QStringLiteral("##0,0%"))};
    if (em({"VL_UNITARIO"}))
        return {wb::maskFormatCode(InverteVirgulaPonto(valor))};
    if (em({"PARTICIPACAO", "VL_TOTAL_PESO_BRUT", "VL_TOTAL_PESO_LIQ"}))
        return {wb::maskFormatCode(QStringLiteral("###.##0,00"))};
    if (em({"PO_COMISSAO", "VL_PO_PRODUTO_TOTAL", "PO_ALIQ_ICMS", "PO_ALIQ_IPI"}))
        return {wb::maskFormatCode(QStringLiteral("##0,00%")), true};
    if (em({"PESO_BRUTO", "PESO_BRUTO_TOTAL"}))
        return {wb::maskFormatCode(QStringLiteral("###.##0,000"))};
    return {};
}

// The nearest double to a percentage divided by 100, from its exact units
// (a ratio shown as a percentage; workbook cells are doubles).
double centesimo(const Decimal& valor) { return QStringLiteral("%1e-6").arg(valor.units()).toDouble(); }

struct Mascaras {
    QString quantidade;
    QString valor;
};

Mascaras leMascaras(Database& database)
{
    const Rows q = platform::db::firstRow(
        defaultTransaction(database),
        QStringLiteral(" select FM_MASCARA_QUANTIDADE, FM_MASCARA_VALOR from tab_parametro where id_parametro = 1"));
    if (q.eof())
        return {};
    return {q[0].asString().trimmed(), q[1].asString().trimmed()};
}

void fechaProgresso(bool interativo)
{
    if (interativo)
        FechaProgressoGeral();
}

}  // namespace

QString NomeColunaCatalogoRelatorio(const QString& nome) { return nomeColuna(nome); }

QString InverteVirgulaPonto(const QString& texto)
{
    QString out = texto;
    for (QChar& c : out) {
        if (c == QLatin1Char(','))
            c = QLatin1Char('.');
        else if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
    }
    return out;
}

QString MontaColunasRelatorio(int idRelatorio, Database& database)
{
    QString lista;
    for (const Coluna& c : colunasModelo(idRelatorio, QStringLiteral("nm_campo_tabela"), database))
        lista += QLatin1Char(' ') + c.texto + QLatin1Char(',');
    lista.chop(1);
    return lista;
}

bool RelatorioPorItem(int idRelatorio, Database& database)
{
    platform::db::Transaction& tr = defaultTransaction(database);
    return platform::db::exists(tr,
                                QStringLiteral(" select 1 from tab_relatorio_coluna trc left join fix_relatorio_campo frc"
                                               " on (trc.id_relatorio_campo = frc.id_relatorio_campo) where trc.id_relatorio = :id"
                                               " and frc.id_relatorio_tabela = 2"),
                                {{"id", idRelatorio}})
           || platform::db::exists(tr,
                                   QStringLiteral(" select 1 from tab_relatorio_parametro trp left join fix_relatorio_filtro frf"
                                                  " on (frf.id_relatorio_filtro = trp.id_relatorio_filtro) where trp.id_relatorio = :id"
                                                  " and frf.id_relatorio_tabela = 2  and frf.no_item_combo in (0,1,2,3,4,5,6)"),
                                   {{"id", idRelatorio}});
}

QString MontaFromRelatorio(int idRelatorio, Database& database)
{
    const QString resto = QStringLiteral(" inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                                         " left join mov_nfe nfe on (mc.id_nf_comercio = nfe.id_nf_comercio)"
                                         " left join qtde_comissionados(mc.id_nf_comercio) on (1=1)");
    if (RelatorioPorItem(idRelatorio, database))
        return QStringLiteral(" mov_nf_comercio_item mci  inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)")
               + resto;
    return QStringLiteral(" mov_nf_comercio mc ") + resto;
}

QString MontaJuncoesRelatorio(int idRelatorio, int nivel, Database& database)
{
    const Modelo m(idRelatorio, database);
    switch (nivel) {
    case 1:
        return juncoesProdutos(m);
    case 2:
        return juncoesDocumento(m);
    case 3:
        return juncoesCliente(m);
    case 4:
        return juncoesVendedor(m);
    case 5:
        return juncoesOperacao(m);
    case 7:
        return m.coluna(QStringLiteral("135"))
                   ? QStringLiteral(" left join cad_pessoa transp on (transp.id_pessoa = mc.ID_TRANSPORTADORA)")
                   : QString();
    default:
        return QString();
    }
}

TrechoSql MontaFiltrosRelatorio(int idRelatorio, int familia, Database& database)
{
    switch (familia) {
    case 1:
        return filtrosProdutos(idRelatorio, database);
    case 3:
        return filtrosClientes(idRelatorio, database);
    case 4:
        return filtrosVendedores(idRelatorio, database);
    case 5:
        return filtrosOperacoes(idRelatorio, database);
    default:
        return {};
    }
}

QString MontaGroupByRelatorio(int idRelatorio, Database& database)
{
    QString lista;
    int posicao = 0;
    for (const Coluna& c : colunasModelo(idRelatorio, QStringLiteral("nm_campo_tabela"), database)) {
        ++posicao;
        if (!kCamposAgregados.contains(c.campo))
            lista += QLatin1Char(' ') + QString::number(posicao) + QLatin1Char(',');
    }
    lista.chop(1);
    return lista;
}

QString MontaOrderByRelatorio(int idRelatorio, Database& database)
{
    QString lista;
    for (Rows q = platform::db::open(defaultTransaction(database),
                                     QStringLiteral(" select tro.id_relatorio_campo, tro.no_ordem, frc.nm_campo_tabela, tro.ST_DESCENDENTE"
                                                    " from tab_relatorio_ordem tro left join fix_relatorio_campo frc"
                                                    " on (tro.id_relatorio_campo = frc.id_relatorio_campo) where tro.id_relatorio = :id"
                                                    " order by tro.no_ordem"),
                                     {{"id", idRelatorio}});
         !q.eof(); q.next()) {
        const QString expressao = q[2].asString();
        const qsizetype as = expressao.indexOf(QStringLiteral(" as "), 0, Qt::CaseInsensitive);
        lista += QLatin1Char(' ') + (as < 0 ? expressao : expressao.left(as));
        if (q[3].asString().trimmed() == QLatin1String("S"))
            lista += QStringLiteral(" desc");
        lista += QLatin1Char(',');
    }
    lista.chop(1);
    return lista;
}

QString RetornaNomeRelatorio(int idRelatorio, Database& database)
{
    return platform::db::scalarOr<QString>(defaultTransaction(database),
                                           QStringLiteral(" select tr.nm_relatorio from tab_relatorio tr where tr.id_relatorio = :id"),
                                           {{"id", idRelatorio}}, QString());
}

TrechoSql MontaSqlRelatorio(int idRelatorio, int idEmpresa, const QDate& dataInicial, const QDate& dataFinal, Database& database)
{
    TrechoSql sql;
    const QString colunas = MontaColunasRelatorio(idRelatorio, database);
    if (colunas.isEmpty())
        return sql;
    const QString from = MontaFromRelatorio(idRelatorio, database);
    QString juncoes;
    TrechoSql filtros;
    auto junta = [&filtros](const TrechoSql& t) {
        filtros.sql += t.sql;
        filtros.parametros.insert(t.parametros);
    };
    if (RelatorioPorItem(idRelatorio, database)) {
        juncoes = MontaJuncoesRelatorio(idRelatorio, 1, database);
        junta(MontaFiltrosRelatorio(idRelatorio, 1, database));
    }
    juncoes += MontaJuncoesRelatorio(idRelatorio, 2, database);
    juncoes += MontaJuncoesRelatorio(idRelatorio, 3, database);
    junta(MontaFiltrosRelatorio(idRelatorio, 3, database));
    juncoes += MontaJuncoesRelatorio(idRelatorio, 4, database);
    junta(MontaFiltrosRelatorio(idRelatorio, 4, database));
    juncoes += MontaJuncoesRelatorio(idRelatorio, 5, database);
    junta(MontaFiltrosRelatorio(idRelatorio, 5, database));
    juncoes += MontaJuncoesRelatorio(idRelatorio, 7, database);
    const QString groupBy = MontaGroupByRelatorio(idRelatorio, database);
    const QString orderBy = MontaOrderByRelatorio(idRelatorio, database);

    // Only operations printed (3) or archived (5), not returned, issued in
    // the period.
    sql.sql = QStringLiteral(" select ") + colunas + QStringLiteral(" From ") + from + juncoes
              + QStringLiteral(" where 0=0 and mc.dt_emissao between :dt_inicial and :dt_final and coalesce(mc.st_devolvido, 'N') <> 'S'"
                               " and ( (mc.id_st_nf = 3) or (mc.id_st_nf = 5) )");
    sql.parametros = filtros.parametros;
    sql.parametros.insert(QStringLiteral("dt_inicial"), dataInicial);
    sql.parametros.insert(QStringLiteral("dt_final"), dataFinal);
    if (idEmpresa != 0)
        sql.sql += QStringLiteral(" and mc.id_empresa = ") + idFuncao(idEmpresa);
    if (!filtros.sql.trimmed().isEmpty())
        sql.sql += QLatin1Char(' ') + filtros.sql.trimmed();
    if (!groupBy.trimmed().isEmpty())
        sql.sql += QStringLiteral(" Group by ") + groupBy.trimmed();
    if (!orderBy.trimmed().isEmpty())
        sql.sql += QStringLiteral(" Order by ") + orderBy.trimmed();
    return sql;
}

void GerarRelatorioConfiguravel(int idRelatorio, int idEmpresa, bool interativo, const QDate& dataInicial,
                                const QDate& dataFinal, Database& database)
{
    if (interativo) {
        MostraProgressoGeral();
        IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Obtendo dados do relatório... ..."),
                             QStringLiteral("Aguarde o processamento..."), 0, 7);
    }
    // The progress closes however the run ends.
    struct Fecha {
        bool interativo;
        ~Fecha() { fechaProgresso(interativo); }
    } fecha{interativo};

    const TrechoSql sql = MontaSqlRelatorio(idRelatorio, idEmpresa, dataInicial, dataFinal, database);
    if (sql.sql.isEmpty())
        return;
    if (interativo)
        for (int passo = 0; passo < 7; ++passo)
            IncrementaProgressoGeral();
    GerarPlanilhaRelatorio(idRelatorio, RetornaNomeRelatorio(idRelatorio, database), sql, database, interativo);
}

bool GerarPlanilhaRelatorio(int idRelatorio, const QString& nomeArquivo, const TrechoSql& sql, Database& database,
                            bool interativo)
{
    const bool totalizar =
        platform::db::scalarOr<QString>(defaultTransaction(database),
                                        QStringLiteral(" select st_nao_totalizar  from tab_relatorio where id_relatorio = :id"),
                                        {{"id", idRelatorio}}, QString())
            .trimmed()
        != QLatin1String("S");
    const QString caminho = shared::workbookPath(platform::programFolder(), nomeArquivo);
    if (!criaPasta(caminho, interativo, ui::Icon::Error))
        return false;
    if (planilhaEmUso(caminho))
        return recusa(interativo,
                      QStringLiteral("Esta planilha está em uso e não pode ser regravada. Feche a planilha e tente novamente."),
                      ui::Icon::Error);

    // The rows first: no rows, no file, and no workbook of an earlier run
    // left to be taken for this one's.
    platform::db::Params parametros;
    for (auto it = sql.parametros.cbegin(); it != sql.parametros.cend(); ++it)
        parametros.emplace_back(it.key(), it.value());
    Rows linhas = platform::db::open(defaultTransaction(database), sql.sql, parametros);
    platform::db::Query& dados = linhas.query();
    dados.fetchAll();
    if (dados.isEmpty()) {
        QFile::remove(caminho);
        return recusa(interativo, kSemRegistro, ui::Icon::Warning);
    }
    const int registros = dados.recordCount();
    if (interativo)
        IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando a planilha... ..."),
                             QStringLiteral("Aguarde o processamento..."), 0, registros);

    const Mascaras mascaras = leMascaras(database);
    const std::vector<Coluna> legendas = colunasModelo(idRelatorio, QStringLiteral("ds_legenda_coluna"), database);

    // What each column is and how it shows.
    enum class Tipo { Texto, Data, Inteiro, Decimal };
    struct Formato {
        Tipo tipo = Tipo::Texto;
        MascaraDecimal mascara;
        bool total = false;
        Decimal soma;
    };
    std::vector<Formato> formatos;
    for (int c = 0; c < dados.fieldCount(); ++c) {
        const platform::db::ColumnInfo& info = dados.columns()[size_t(c)];
        Formato f;
        switch (info.type) {
        case FieldType::Date:
        case FieldType::Timestamp:
            f.tipo = Tipo::Data;
            break;
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
            f.tipo = info.scale < 0 ? Tipo::Decimal : Tipo::Inteiro;
            break;
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Double:
            f.tipo = Tipo::Decimal;
            break;
        default:
            break;
        }
        if (f.tipo == Tipo::Decimal)
            f.mascara = mascaraDecimal(info.name, mascaras.quantidade, mascaras.valor);
        f.total = (f.tipo == Tipo::Decimal)
                  || (f.tipo == Tipo::Inteiro && info.name.compare(QLatin1String("NO_VOLUMES"), Qt::CaseInsensitive) != 0);
        formatos.push_back(f);
    }

    wb::Writer livro(caminho);
    wb::Sheet& folha = livro.addSheet();
    const wb::CellFormat negrito{QString(), true};
    for (size_t i = 0; i < legendas.size(); ++i)
        folha.writeText(0, int(i), legendas[i].texto, negrito);

    int linha = 1;
    for (dados.first(); !dados.eof(); dados.next(), ++linha) {
        for (int c = 0; c < dados.fieldCount(); ++c) {
            const platform::db::Field campo = dados.field(c);
            Formato& f = formatos[size_t(c)];
            switch (f.tipo) {
            case Tipo::Data: {
                // The zero date (or none) leaves the cell empty.
                const QDateTime quando = campo.asDateTime();
                if (!campo.isNull() && quando.date() != platform::db::zeroDate())
                    folha.writeDate(linha, c, quando);
                break;
            }
            case Tipo::Inteiro: {
                const Decimal valor = Decimal::fromInt64(campo.asInt64());
                f.soma += valor;
                folha.writeNumber(linha, c, double(campo.asInt64()));  // a whole count: the cell's number holds it exactly
                break;
            }
            case Tipo::Decimal: {
                const Decimal valor = campo.asDecimal();
                f.soma += valor;
                if (f.mascara.percentual)
                    folha.writeNumber(linha, c, centesimo(valor), {f.mascara.formato});
                else
                    folha.writeDecimal(linha, c, valor, {f.mascara.formato});
                break;
            }
            case Tipo::Texto:
                folha.writeText(linha, c, campo.asString());
                break;
            }
        }
        if (interativo)
            IncrementaProgressoGeral();
    }

    if (totalizar) {
        // A numeric first column keeps its sum in place of the word.
        folha.writeText(linha, 0, QStringLiteral("TOTAL:"), negrito);
        for (int c = 0; c < int(formatos.size()); ++c) {
            const Formato& f = formatos[size_t(c)];
            if (!f.total)
                continue;
            const QString coluna = wb::cellReference(0, c).chopped(1);
            // The cached result of the cell's formula: the workbook stores cells as doubles.
            const double cache = f.mascara.percentual ? centesimo(f.soma) : f.soma.toDouble();
            folha.writeFormula(linha, c, QStringLiteral("=SUM(%1%2:%1%3)").arg(coluna).arg(2).arg(registros + 1), cache,
                               {f.mascara.formato, true});
        }
    }
    folha.fitColumns();
    try {
        livro.close();
    } catch (const wb::WorkbookError&) {
        return recusa(interativo,
                      QStringLiteral("Houve um problema na criação desta planilha. Verifique se o Excel está funcionando neste computador."),
                      ui::Icon::Error);
    }
    // An interactive run ends as every export does: where the workbook
    // went, then the workbook opened.
    if (interativo)
        shared::entregaPlanilha(caminho);
    return true;
}

platform::Decimal ConsultaEstoqueProduto(int idEmpresa, int idProduto, int tipo, Database& database, const QDate& data)
{
    const bool comData = data.isValid() && data != platform::db::zeroDate();
    QString sql = QStringLiteral(" select rpe.qt_estoque_atual");
    if (idEmpresa != 0 && idProduto != 0 && comData)
        sql += QStringLiteral(" from rpe_individual (:empresa, :produto, :data, :tipo) rpe");
    else if (idProduto != 0 && comData)
        sql += QStringLiteral(" from rpe_sem_empresa (:produto, :data, :tipo) rpe");
    else if (idEmpresa != 0 && comData)
        sql += QStringLiteral(" from rpe_sem_produto (:empresa, :data, :tipo) rpe");
    else
        sql += QStringLiteral(" from VW_PRODUTO_ESTOQUE rpe where rpe.id_produto = :produto");
    return platform::db::scalarOr<Decimal>(defaultTransaction(database), sql,
                                           {{"empresa", idEmpresa}, {"produto", idProduto}, {"data", data}, {"tipo", tipo}},
                                           Decimal())
        .rounded(4);
}

platform::Decimal RetornaEntradaPendenteProduto(int idProduto, Database& database)
{
    return platform::db::scalarOr<Decimal>(
        defaultTransaction(database),
        QStringLiteral(" select SUM(mci.qt_produto) as qt_produto from mov_nf_comercio_item mci inner join mov_nf_comercio mc"
                       " on (mc.id_nf_comercio = mci.id_nf_comercio) where mc.id_tp_mov_estoque = 3 and id_produto = :produto"),
        {{"produto", idProduto}}, Decimal());
}

platform::Decimal RetornaSaidaPendenteProduto(int idProduto, Database& database)
{
    return platform::db::scalarOr<Decimal>(
        defaultTransaction(database),
        QStringLiteral(" select Sum(mci.qt_produto) as Qtde from mov_nf_comercio_item mci inner join mov_nf_comercio mc"
                       " on (mci.id_nf_comercio = mc.id_nf_comercio) where mc.id_tp_mov_estoque = 4 and mci.id_produto = :produto"),
        {{"produto", idProduto}}, Decimal());
}

bool GerarPlanilhaPrecosProdutos(const QString& nomeArquivo, bool interativo, Database& database)
{
    const QString caminho = shared::workbookPath(platform::programFolder(), nomeArquivo);
    if (!criaPasta(caminho, interativo, ui::Icon::Warning))
        return false;
    if (QFileInfo::exists(caminho) && !QFileInfo(caminho).isWritable())
        return recusa(interativo,
                      QStringLiteral("Não foi possivel deletar o arquivo ") + nomeArquivo
                          + QStringLiteral("\rFeche este arquivo caso esteja em uso."),
                      ui::Icon::Warning);

    // The products first: none, no file.
    Rows linhasProdutos = platform::db::open(defaultTransaction(database), QStringLiteral(
        " select cp.id_produto, cp.cd_produto, cp.nm_produto, fab.nm_pesquisa as NM_FABRICANTE, ttp.nm_tp_produto,"
        " tgp.nm_gr_produto, ta.nm_atividade, cp.vl_venda, cp.vl_atacado, cp.vl_minimo from cad_produto cp"
        " left join cad_pessoa fab on (fab.id_pessoa = cp.id_fabrica)"
        " left join tab_tipo_produto ttp on (ttp.id_tp_produto = cp.id_tp_produto)"
        " left join tab_grupo_produto tgp on (tgp.id_gr_produto = cp.id_gr_produto)"
        " left join tab_atividade ta on (ta.id_atividade = cp.id_atividade)"
        " where cp.st_venda = 'S' order by cp.nm_produto"));
    platform::db::Query& produtos = linhasProdutos.query();
    produtos.fetchAll();
    if (produtos.isEmpty())
        return recusa(interativo, kSemRegistro, ui::Icon::Warning);
    if (interativo) {
        MostraProgressoGeral();
        IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando a planilha... ..."),
                             QStringLiteral("Aguarde o processamento..."), 0, produtos.recordCount());
    }
    struct Fecha {
        bool interativo;
        ~Fecha() { fechaProgresso(interativo); }
    } fecha{interativo};

    const Mascaras mascaras = leMascaras(database);
    const wb::CellFormat preco{wb::maskFormatCode(QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)"))};
    const wb::CellFormat quantidade{wb::maskFormatCode(InverteVirgulaPonto(mascaras.quantidade))};
    const wb::CellFormat negrito{QString(), true};

    wb::Writer livro(caminho);
    wb::Sheet& folha = livro.addSheet();
    static const char* const titulos[] = {"Código", "Produto", "Fabricante", "Tipo", "Grupo", "Aplicação",
                                          "Varejo", "Atacado", "Mínimo", "Estoque Disp.", "Entrada Pend."};
    for (int c = 0; c < 11; ++c)
        folha.writeText(0, c, QString::fromUtf8(titulos[c]), negrito);
    int linha = 1;
    for (produtos.first(); !produtos.eof(); produtos.next(), ++linha) {
        const int idProduto = produtos.field(0).asInteger();
        for (int c = 0; c < 6; ++c)
            folha.writeText(linha, c, produtos.field(c + 1).asString());
        for (int c = 6; c < 9; ++c)
            folha.writeDecimal(linha, c, produtos.field(c + 1).asDecimal(), preco);
        // Available: the current stock less what pending exits will take.
        const Decimal disponivel =
            ConsultaEstoqueProduto(0, idProduto, 4, database) - RetornaSaidaPendenteProduto(idProduto, database);
        folha.writeDecimal(linha, 9, disponivel, quantidade);
        folha.writeDecimal(linha, 10, RetornaEntradaPendenteProduto(idProduto, database), quantidade);
        if (interativo)
            IncrementaProgressoGeral();
    }
    folha.fitColumns();
    try {
        livro.close();
    } catch (const wb::WorkbookError&) {
        return recusa(interativo,
                      QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\rprograma Excel instalado nesta maquina."),
                      ui::Icon::Warning);
    }
    // An interactive run ends as every export does: where the workbook
    // went, then the workbook opened.
    if (interativo)
        shared::entregaPlanilha(caminho);
    return true;
}
