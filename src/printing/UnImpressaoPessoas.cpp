#include "printing/UnImpressaoPessoas.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "printing/UnMolduraLayout.h"
#include "shared/UnNumeros.h"
#include "shared/UnTexto.h"

#include <QRegularExpression>

namespace printing::pessoas {

using platform::db::Rows;

int UnidadesParaDecimos(int unidades, int zoom)
{
    // A unit is a screen pixel of 1/96 inch at the zoom: 25.4 / (96 * zoom / 100) mm.
    return qRound(unidades * 25400.0 / (96.0 * zoom));
}

LinhasEndereco MontaLinhasEndereco(const TextoEndereco& t)
{
    LinhasEndereco l;
    l.nome = t.nome;
    l.contato = t.contato;
    l.logradouro = t.numero.isEmpty() ? t.logradouro : t.logradouro + QStringLiteral(", N° ") + t.numero;
    l.complemento = t.complemento.isEmpty() ? t.bairro : t.complemento + QStringLiteral(" - ") + t.bairro;
    return l;
}

QString CidadeEtiquetaPessoa(const TextoEndereco& t)
{
    return t.cep + QStringLiteral(" - ") + t.cidade + QStringLiteral(" - ") + t.estado;
}

PosicaoEtiquetaPessoa PosicaoEtiqueta(int saltar)
{
    // The tops of the five lines of the second to tenth label of a column.
    static const int kTopos[9][5] = {{63, 72, 83, 94, 105},    {123, 132, 143, 154, 165}, {179, 188, 197, 207, 217},
                                     {240, 249, 258, 268, 278}, {297, 306, 315, 325, 335}, {354, 363, 372, 382, 392},
                                     {411, 420, 429, 439, 449}, {468, 477, 486, 496, 506}, {525, 534, 543, 553, 563}};
    PosicaoEtiquetaPessoa p;
    if (saltar == 10) {
        // The first label of the right column.
        p.x = 258;
        p.xContato = 277;
        return p;
    }
    int linha = 0;
    if (saltar >= 1 && saltar <= 9) {
        linha = saltar;
        p.x = 16;
        p.xContato = 35;
    } else if (saltar >= 11 && saltar <= 19) {
        linha = saltar - 10;
        p.x = 258;
        p.xContato = 277;
    } else {
        return p;  // the top-left label
    }
    for (int i = 0; i < 5; ++i)
        p.topos[std::size_t(i)] = kTopos[linha - 1][i];
    return p;
}

QString FormataCEPDigitado(const QString& texto)
{
    return texto.size() == 8 ? texto.left(5) + QLatin1Char('-') + texto.right(3) : texto;
}

FolhaEtiquetas FolhaModelo(ModeloEtiqueta modelo)
{
    // 6180: three labels of 66.7 mm, 3 mm apart, on Letter. 6281: two
    // columns on A4 after the 4 mm margin and the 8 mm gap, 99 mm each, so
    // the right label's text stays on the sheet.
    if (modelo == ModeloEtiqueta::Pimaco6180)
        return {3, 667, 30, 48, 127, 2159, 2794, UnidadesParaDecimos(230, 100), 9};
    return {2, 990, 80, 40, 127, 2100, 2970, UnidadesParaDecimos(360, 100), 10};
}

std::vector<EnderecoCorrespondencia> LeEnderecosCorrespondencia(platform::db::Transaction& tr, bool apenasSelecionadas,
                                                                bool veFuncionarios)
{
    QString sql = QStringLiteral(
        "select pe.nm_pesquisa, en.nm_logradouro, en.ds_numero, en.no_cep,"
        " en.ds_complemento || '   ' || en.nm_bairro as complementobairro,"
        " ci.nm_cidade || ' - ' || ci.sg_estado as cidadeestado"
        " from cad_end_pessoa en"
        " join cad_pessoa pe on (pe.id_pessoa = en.id_pessoa)"
        " join tab_cidade ci on (ci.id_cidade = en.id_cidade)"
        " where en.st_corresp = 'S' and (:rh = 'S' or coalesce(pe.ct_funcionario, 'N') <> 'S')");
    if (apenasSelecionadas)
        sql += QStringLiteral(" and pe.st_selecionado = 'S'");
    sql += QStringLiteral(" order by pe.nm_pesquisa, en.id_end_pessoa");
    std::vector<EnderecoCorrespondencia> r;
    for (Rows q = platform::db::stream(tr, sql, {{"rh", veFuncionarios ? QStringLiteral("S") : QStringLiteral("N")}}); q;
         q.next())
        r.push_back({q[0].asString(), q[1].asString(), q[2].asString(), q[3].asString(), q[4].asString(), q[5].asString()});
    return r;
}

QString MemoEtiquetaCorrespondencia(const EnderecoCorrespondencia& e, int colunas)
{
    const QString rua = e.logradouro.trimmed();
    QString t;
    // A narrow label breaks a long street after 28 characters and keeps 50.
    if ((e.logradouro + e.numero).size() < 29 || colunas < 3)
        t = rua;
    else
        t = rua.left(28) + QLatin1Char('\n') + rua.mid(28, 22);
    if (!e.numero.trimmed().isEmpty())
        t += QStringLiteral(", nº ") + e.numero.trimmed();
    if (!e.complementoBairro.isEmpty())
        t += QStringLiteral(" - ") + e.complementoBairro.trimmed();
    if (!e.cidadeEstado.isEmpty())
        t += QLatin1Char('\n') + e.cidadeEstado.trimmed();
    if (!e.cep.trimmed().isEmpty())
        t += QStringLiteral(" - ") + e.cep.trimmed();
    return t;
}

int ContaPessoas(platform::db::Transaction& tr, bool apenasSelecionadas, bool veFuncionarios)
{
    QString sql = QStringLiteral("select count(*) from cad_pessoa pe where (:rh = 'S' or coalesce(pe.ct_funcionario, 'N') <> 'S')");
    if (apenasSelecionadas)
        sql += QStringLiteral(" and pe.st_selecionado = 'S'");
    return platform::db::scalarOr<int>(tr, sql, {{"rh", veFuncionarios ? QStringLiteral("S") : QStringLiteral("N")}}, 0);
}

QString LegendaQuantidade(const QString& legenda, int quantidade)
{
    const int dois = legenda.indexOf(QLatin1Char(':'));
    const QString inicio = dois < 0 ? legenda + QLatin1Char(' ') : legenda.left(dois + 2);
    return inicio + platform::formatFloat(platform::Decimal(quantidade), QStringLiteral("###,##0")) + QStringLiteral(" )");
}

namespace {

struct ColunasMargemEnvelope {
    const char* superior;
    const char* esquerda;
};

ColunasMargemEnvelope colunasMargemEnvelope(ModeloEnvelope m)
{
    switch (m) {
    case ModeloEnvelope::Remetente:
        return {"vl_margem_env_reme_sup", "vl_margem_env_reme_esq"};
    case ModeloEnvelope::CartaoA4:
        return {"vl_margem_cart_dest_sup", "vl_margem_cart_dest_esq"};
    default:
        return {"vl_margem_env_dest_sup", "vl_margem_env_dest_esq"};
    }
}

}  // namespace

MargensEnvelope LeMargensEnvelope(platform::db::Transaction& tr, ModeloEnvelope modelo)
{
    const ColunasMargemEnvelope c = colunasMargemEnvelope(modelo);
    MargensEnvelope m;
    Rows q = platform::db::open(
        tr, QStringLiteral("select %1, %2 from tab_parametro").arg(QLatin1String(c.superior), QLatin1String(c.esquerda)));
    if (q) {
        m.superior = q[0].isNull() ? 0 : q[0].asInteger();
        m.esquerda = q[1].isNull() ? 0 : q[1].asInteger();
    }
    return m;
}

void GravaMargensEnvelope(platform::db::Transaction& tr, ModeloEnvelope modelo, MargensEnvelope m)
{
    const ColunasMargemEnvelope c = colunasMargemEnvelope(modelo);
    platform::db::exec(tr,
                       QStringLiteral("update tab_parametro set %1 = :sup, %2 = :esq")
                           .arg(QLatin1String(c.superior), QLatin1String(c.esquerda)),
                       {{"sup", m.superior}, {"esq", m.esquerda}});
}

int MargemDoTexto(const QString& texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw platform::ConversionError(QStringLiteral("'%1' não é um número inteiro válido").arg(texto).toStdString());
    return v;
}

DeslocamentoEnvelope DeslocamentoMargens(MargensEnvelope m)
{
    const auto arredonda = [](int valor, const char* fator) {
        return int(Arredonda(platform::Decimal(valor) * platform::Decimal::fromSql(QLatin1String(fator)), 0).toScaled(0));
    };
    return {arredonda(m.superior, "1.15"), arredonda(m.esquerda, "1.13")};
}

// ---- record sheet ---------------------------------------------------------

namespace {

bool marcaSimPessoa(const platform::db::Field& f)
{
    return f.asString().trimmed() == QLatin1String("S");
}

}  // namespace

FichaPessoa LeFichaPessoa(platform::db::Transaction& tr, int idPessoa)
{
    FichaPessoa f;
    Rows q = platform::db::open(
        tr,
        QStringLiteral("select pe.nm_pesquisa, pe.nm_pessoa, pe.cd_pessoa, pe.dt_cadastro, pe.no_cnpj_cpf, pe.no_ie_rg,"
                       " pe.nm_web_site, pe.no_reg_suframa, pe.no_reg_mapa, pe.no_reg_cons_regional, pe.cd_produtor,"
                       " pe.no_nire, pe.tp_pessoa, pe.ct_cliente, pe.ct_fornecedor, pe.ct_fabrica, pe.ct_transport,"
                       " pe.ct_empresa, pe.ct_funcionario, pe.ct_represent, pe.ct_categoria, rv.nm_regiao_venda,"
                       " po.ds_potencial, ati.nm_atividade, sc.ds_st_credito, pe.vl_limite_credito, ve.nm_pesquisa,"
                       " pe.tx_obs_pessoa"
                       " from cad_pessoa pe"
                       " left join tab_regiao_venda rv on (rv.id_regiao_venda = pe.id_regiao_venda)"
                       " left join fix_potencial po on (po.id_potencial = pe.id_potencial)"
                       " left join tab_atividade ati on (ati.id_atividade = pe.id_atividade)"
                       " left join fix_st_credito sc on (sc.id_st_credito = pe.id_st_credito)"
                       " left join cad_pessoa ve on (ve.id_pessoa = pe.id_vendedor and ve.ct_represent = 'S')"
                       " where pe.id_pessoa = :id"),
        {{"id", idPessoa}});
    if (!q)
        return f;
    f.idPessoa = idPessoa;
    f.pesquisa = q[0].asString();
    f.nome = q[1].asString();
    f.codigo = q[2].asString();
    f.cadastro = q[3].isNull() ? QDate() : q[3].asDate();
    f.cnpjCpf = q[4].asString();
    f.ieRg = q[5].asString();
    f.webSite = q[6].asString();
    f.suframa = q[7].asString();
    f.mapa = q[8].asString();
    f.conselho = q[9].asString();
    f.produtor = q[10].asString();
    f.nire = q[11].asString();
    f.tipo = q[12].asString().trimmed();
    f.ctCliente = q[13].asString();
    f.ctFornecedor = q[14].asString();
    f.ctFabrica = q[15].asString();
    f.ctTransport = q[16].asString();
    f.ctEmpresa = q[17].asString();
    f.ctFuncionario = q[18].asString();
    f.ctRepresent = q[19].asString();
    f.ctCategoria = q[20].asString();
    f.regiao = q[21].asString();
    f.potencial = q[22].asString();
    f.atividade = q[23].asString();
    f.situacaoCredito = q[24].asString();
    f.temLimite = !q[25].isNull();
    f.limiteCredito = q[25].asDecimal();
    f.vendedor = q[26].asString();
    f.observacoes = q[27].asString();
    return f;
}

std::vector<ContatoFicha> LeContatosFicha(platform::db::Transaction& tr, int idPessoa)
{
    std::vector<ContatoFicha> r;
    for (Rows q = platform::db::stream(
             tr,
             QStringLiteral("select nm_contato, ds_departamento, no_fone, dt_nascimento, nm_e_mail, st_contato_cobranca,"
                            " st_contato_comercial, ct_controlador, ct_administrador, ct_procurador, ct_controladora,"
                            " ct_controlada, ct_coligada, st_fone_principal, st_fax_principal, st_email_principal"
                            " from cad_contato_pessoa where id_pessoa = :id order by id_contato_pessoa"),
             {{"id", idPessoa}});
         q; q.next()) {
        ContatoFicha c;
        c.nome = q[0].asString();
        c.departamento = q[1].asString();
        c.fone = q[2].asString();
        c.nascimento = q[3].isNull() ? QDate() : q[3].asDate();
        c.email = q[4].asString();
        c.cobranca = marcaSimPessoa(q[5]);
        c.comercial = marcaSimPessoa(q[6]);
        c.controlador = marcaSimPessoa(q[7]);
        c.administrador = marcaSimPessoa(q[8]);
        c.procurador = marcaSimPessoa(q[9]);
        c.controladora = marcaSimPessoa(q[10]);
        c.controlada = marcaSimPessoa(q[11]);
        c.coligada = marcaSimPessoa(q[12]);
        c.fonePrincipal = marcaSimPessoa(q[13]);
        c.fone2 = marcaSimPessoa(q[14]);
        c.emailPrincipal = marcaSimPessoa(q[15]);
        r.push_back(std::move(c));
    }
    return r;
}

std::vector<EnderecoFicha> LeEnderecosFicha(platform::db::Transaction& tr, int idPessoa)
{
    std::vector<EnderecoFicha> r;
    for (Rows q = platform::db::stream(
             tr,
             QStringLiteral("select en.nm_logradouro, en.ds_numero, en.ds_complemento, en.nm_bairro, ci.nm_cidade,"
                            " ci.sg_estado, en.no_cep, en.st_fatura, en.st_entrega, en.st_cobranca, en.st_corresp"
                            " from cad_end_pessoa en left join tab_cidade ci on (ci.id_cidade = en.id_cidade)"
                            " where en.id_pessoa = :id order by en.id_end_pessoa"),
             {{"id", idPessoa}});
         q; q.next()) {
        EnderecoFicha e;
        e.logradouro = q[0].asString();
        e.numero = q[1].asString();
        e.complemento = q[2].asString();
        e.bairro = q[3].asString();
        e.cidade = q[4].asString();
        e.estado = q[5].asString();
        e.cep = q[6].asString();
        e.fatura = marcaSimPessoa(q[7]);
        e.entrega = marcaSimPessoa(q[8]);
        e.cobranca = marcaSimPessoa(q[9]);
        e.correspondencia = marcaSimPessoa(q[10]);
        r.push_back(std::move(e));
    }
    return r;
}

QString CategoriasFicha(const FichaPessoa& f)
{
    const auto s = [](const QString& v) { return v.trimmed() == QLatin1String("S"); };
    QString t;
    if (s(f.ctCliente))
        t = QStringLiteral("Clente");
    const std::pair<const QString*, const char*> outras[] = {
        {&f.ctFornecedor, " Fornecedor"},       {&f.ctFabrica, " Fabricante"},     {&f.ctTransport, " Transportadora"},
        {&f.ctEmpresa, " Nossa Zodurad"},        {&f.ctFuncionario, " Funcionario"}, {&f.ctRepresent, " Representante"}};
    for (const auto& [flag, nome] : outras)
        if (s(*flag)) {
            if (!t.isEmpty())
                t += QLatin1Char(',');
            t += QString::fromUtf8(nome);
        }
    return t;
}

QString DocumentoFicha(const QString& armazenado, const QString& textoTela)
{
    const QString d = armazenado;
    if (d.size() == 14)
        return d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') + d.mid(8, 4)
             + QLatin1Char('-') + d.mid(12, 2);
    if (d.size() == 11)
        return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') + d.mid(9, 2);
    return textoTela;
}

QString UsoProdutosFicha(const QString& ctCategoria)
{
    const QString c = ctCategoria.trimmed();
    if (c == QLatin1String("C"))
        return QStringLiteral("Consumo Final");
    if (c == QLatin1String("R"))
        return QStringLiteral("Revenda");
    if (c == QLatin1String("I"))
        return QStringLiteral("Industrialização");
    return QString();
}

QStringList PapeisContato(const ContatoFicha& c)
{
    const auto lista = [](std::initializer_list<std::pair<bool, const char*>> itens) {
        QString t;
        for (const auto& [marca, nome] : itens)
            if (marca)
                t += QString::fromUtf8(nome);
        return t.isEmpty() ? QString() : t.chopped(2) + QLatin1Char(':');
    };
    QStringList linhas;
    for (const QString& l : {lista({{c.cobranca, "Contato Cobrança, "}, {c.comercial, "Contato Comercial, "}}),
                             lista({{c.controlador, "Controlador da Zodurad, "},
                                    {c.administrador, "Administrador da Zodurad, "},
                                    {c.procurador, "Procurador da Zodurad, "}}),
                             lista({{c.controladora, "Zodurad Controladora, "},
                                    {c.controlada, "Zodurad Controlada, "},
                                    {c.coligada, "Zodurad Coligada, "}})})
        if (!l.isEmpty())
            linhas << l;
    return linhas;
}

QString TipoFoneContato(const ContatoFicha& c)
{
    QString t;
    if (c.fonePrincipal)
        t += QStringLiteral("Fone Principal, ");
    if (c.fone2)
        t += QStringLiteral("Fone 2, ");
    return t;
}

QString EmailContato(const ContatoFicha& c)
{
    return c.email + QStringLiteral("   ") + (c.emailPrincipal ? QStringLiteral("email Principal") : QString());
}

QString TipoEnderecoFicha(const EnderecoFicha& e)
{
    QString t;
    if (e.fatura)
        t += QStringLiteral("Faturamento, ");
    if (e.entrega)
        t += QStringLiteral("Entrega, ");
    if (e.cobranca)
        t += QStringLiteral("Cobrança, ");
    if (e.correspondencia)
        t += QStringLiteral("Correspondência, ");
    // An address of no kind says only what it is.
    if (t.isEmpty())
        return QStringLiteral("Endereço:");
    return QStringLiteral("Endereço para ") + t.chopped(2) + QLatin1Char(':');
}

// ---- persons list -----------------------------------------------------------

namespace {

const char* const kCategoriasLista[16][2] = {
    {"CT_CLIENTE", "CLIENTE"},       {"CT_FORNECEDOR", "FORNECEDOR"},   {"CT_FABRICA", "FABRICANTE"},
    {"CT_TRANSPORT", "TRANSPORTADORA"}, {"CT_EMPRESA", "NOSSA EMPRESA"}, {"CT_FUNCIONARIO", "FUNCIONARIO"},
    {"CT_REPRESENT", "VENDEDOR"},    {"CT_OUTROS", "OUTROS"},           {"CT_OUTROS_2", "OUTROS 2"},
    {"CT_OUTROS_3", "OUTROS 3"},     {"CT_OUTROS_4", "OUTROS 4"},       {"CT_OUTROS_5", "OUTROS 5"},
    {"CT_OUTROS_6", "OUTROS 6"},     {"CT_OUTROS_7", "OUTROS 7"},       {"CT_OUTROS_8", "OUTROS 8"},
    {"CT_OUTROS_9", "OUTROS 9"}};

}  // namespace

std::vector<PessoaLista> LePessoasLista(platform::db::Transaction& tr, bool apenasSelecionadas, bool veFuncionarios)
{
    QString sql = QStringLiteral(
        "select pe.id_pessoa, pe.cd_pessoa, pe.nm_pessoa, pe.no_cnpj_cpf, pe.no_ie_rg, pe.nm_pesquisa, e.nm_logradouro,"
        " e.ds_complemento, e.nm_bairro, e.no_cep, e.ds_numero, tab.nm_cidade, tab.sg_estado, gr.nm_grupo_empresa");
    for (const auto& c : kCategoriasLista)
        sql += QStringLiteral(", pe.") + QLatin1String(c[0]);
    sql += QStringLiteral(
        " from cad_pessoa pe"
        " left join cad_end_pessoa e on (pe.id_pessoa = e.id_pessoa and e.st_fatura = 'S')"
        " left join tab_cidade tab on (tab.id_cidade = e.id_cidade)"
        " left join tab_grupo_empresa gr on (pe.id_grupo_empresa = gr.id_grupo_empresa)"
        " where (:rh = 'S' or coalesce(pe.ct_funcionario, 'N') <> 'S')");
    if (apenasSelecionadas)
        sql += QStringLiteral(" and pe.st_selecionado = 'S'");
    sql += QStringLiteral(" order by pe.nm_pesquisa, pe.id_pessoa");
    std::vector<PessoaLista> r;
    for (Rows q = platform::db::stream(tr, sql, {{"rh", veFuncionarios ? QStringLiteral("S") : QStringLiteral("N")}}); q;
         q.next()) {
        PessoaLista p;
        p.idPessoa = q[0].asInteger();
        p.codigo = q[1].asString();
        p.nome = q[2].asString();
        p.cnpjCpf = q[3].asString();
        p.ieRg = q[4].asString();
        p.pesquisa = q[5].asString();
        p.logradouro = q[6].asString();
        p.complemento = q[7].asString();
        p.bairro = q[8].asString();
        p.cep = q[9].asString();
        p.numero = q[10].asString();
        p.cidade = q[11].asString();
        p.estado = q[12].asString();
        p.grupo = q[13].asString();
        for (int i = 0; i < 16; ++i)
            p.categorias[std::size_t(i)] = q[14 + i].asString();
        r.push_back(std::move(p));
    }
    // The main phone of each person, read once for the list.
    for (PessoaLista& p : r)
        p.fone = platform::db::scalarOr<QString>(
            tr,
            QStringLiteral("select first 1 no_fone from cad_contato_pessoa where id_pessoa = :id and st_fone_principal = 'S'"
                           " order by id_contato_pessoa"),
            {{"id", p.idPessoa}}, QString());
    return r;
}

QString CategoriasLista(const PessoaLista& p)
{
    QStringList nomes;
    for (int i = 0; i < 16; ++i)
        if (p.categorias[std::size_t(i)].trimmed() == QLatin1String("S"))
            nomes << NomeCategoriaPessoa(QLatin1String(kCategoriasLista[i][1]));
    return nomes.join(QStringLiteral(", "));
}

QString EnderecoLista(const PessoaLista& p)
{
    if (p.logradouro.trimmed().isEmpty())
        return QString();
    return p.logradouro.trimmed() + QStringLiteral(",  Nº ") + p.numero.trimmed();
}

QString CepLista(const QString& cep)
{
    if (cep.isEmpty())
        return QString();
    return cep.left(5) + QLatin1Char('-') + cep.mid(5);
}

ContatoLista BuscaContato(platform::db::Transaction& tr, int idPessoa, TipoContato tipo)
{
    const char* coluna = tipo == TipoContato::Cobranca    ? "st_contato_cobranca"
                         : tipo == TipoContato::Comercial ? "st_contato_comercial"
                                                          : "st_fone_principal";
    Rows q = platform::db::open(tr,
                                QStringLiteral("select nm_contato, no_fone, nm_e_mail from cad_contato_pessoa"
                                               " where id_pessoa = :id and %1 = 'S' order by id_contato_pessoa")
                                    .arg(QLatin1String(coluna)),
                                {{"id", idPessoa}});
    if (!q)
        return {};
    return {q[0].asString(), q[1].asString(), q[2].asString()};
}

// ---- identification cards ---------------------------------------------------

std::vector<PessoaCartao> LePessoasCartao(platform::db::Transaction& tr, int idPessoa)
{
    QString sql = QStringLiteral(
        "select nm_pessoa, cd_pessoa, ct_outros, ct_outros_2, ct_outros_3, ct_outros_4, ct_outros_5, ct_outros_6,"
        " ct_outros_7, ct_outros_8, ct_outros_9 from cad_pessoa");
    platform::db::Params p;
    if (idPessoa > 0) {
        sql += QStringLiteral(" where id_pessoa = :id");
        p.emplace_back("id", idPessoa);
    } else {
        sql += QStringLiteral(" where st_selecionado = 'S' order by nm_pessoa, id_pessoa");
    }
    std::vector<PessoaCartao> r;
    for (Rows q = platform::db::stream(tr, sql, p); q; q.next()) {
        PessoaCartao c;
        c.nome = q[0].asString();
        c.codigo = q[1].asString();
        for (int i = 0; i < 9; ++i)
            c.outros[std::size_t(i)] = marcaSimPessoa(q[2 + i]);
        r.push_back(std::move(c));
    }
    return r;
}

std::vector<std::pair<int, QString>> LeClientesCartao(platform::db::Transaction& tr)
{
    std::vector<std::pair<int, QString>> r;
    for (Rows q = platform::db::stream(
             tr, QStringLiteral("select id_pessoa, nm_pessoa from cad_pessoa where ct_cliente = 'S' order by nm_pessoa"));
         q; q.next())
        r.emplace_back(q[0].asInteger(), q[1].asString());
    return r;
}

QString ModalidadesCartao(const PessoaCartao& p)
{
    QStringList nomes;
    for (int i = 0; i < 9; ++i)
        if (p.outros[std::size_t(i)])
            nomes << NomeCategoriaPessoa(i == 0 ? QStringLiteral("OUTROS") : QStringLiteral("OUTROS %1").arg(i + 1));
    return nomes.join(QStringLiteral(" - "));
}

QByteArray LeImagemCartao(platform::db::Transaction& tr)
{
    Rows q = platform::db::open(tr, QStringLiteral("select imagem_carteirinha from tab_parametro"));
    return q && !q[0].isNull() ? q[0].asBytes() : QByteArray();
}

QString ArquivoFotoPessoa(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return QString();
    return ArquivoPastaDados({QStringLiteral("Pessoas"), c + QStringLiteral(".JPG")});
}

}  // namespace printing::pessoas
