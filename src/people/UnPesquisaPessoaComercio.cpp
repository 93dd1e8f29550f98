#include "people/UnPesquisaPessoaComercio.h"
#include "shared/UnDatas.h"

#include "people/UnProximoCodigoPessoa.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnFuncoes.h"
#include "shared/UnMapas.h"
#include "shared/UnProgresso.h"
#include "shared/UnValidaDocumento.h"
#include "shared/UnValoresPessoa.h"
#include "shell/UnRestricoesUsuario.h"

#include <QDate>

using platform::db::Query;

namespace people {

namespace {

const QString kSelect = QStringLiteral(" select pe.id_pessoa, pe.cd_pessoa, pe.nm_pesquisa, pe.no_cnpj_cpf from cad_pessoa pe");

// The typed text taken literally inside a LIKE pattern (the statements say
// ESCAPE '\'): a "%" or "_" the user typed matches itself.
QString literalLike(const QString& texto)
{
    QString p = PadraoComecaCom(texto);
    p.chop(1);
    return p;
}

// "and ((pe.CT_CLIENTE = 'S') or (pe.CT_FORNECEDOR = 'S') ...)" for the
// checked boxes; empty with none.
QString condicaoCategorias(bool apenasCategorias, const CategoriasPesquisaPessoa& c)
{
    if (!apenasCategorias || !c.alguma())
        return {};
    const std::pair<bool, const char*> colunas[] = {
        {c.cliente, "CT_CLIENTE"},  {c.fornecedor, "CT_FORNECEDOR"}, {c.transportadora, "CT_TRANSPORT"},
        {c.motorista, "CT_OUTROS"}, {c.nossaEmpresa, "CT_EMPRESA"},  {c.vendedor, "CT_REPRESENT"},
    };
    QStringList partes;
    for (const auto& [marcada, coluna] : colunas)
        if (marcada)
            partes << QStringLiteral("(pe.%1 = 'S')").arg(QLatin1String(coluna));
    return QStringLiteral(" and (") + partes.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

void recusa(const QString& texto) { platform::ui::messageBox(texto, platform::ui::Icon::Error); }

}  // namespace

TipoPesquisaPessoa TipoPesquisaPessoaComercio(const QString& codigo)
{
    TipoPesquisaPessoa t;
    t.legenda = QStringLiteral("Parâmetros para Pesquisa");
    auto& m = t.marcadas;
    const QString c = codigo.trimmed().toUpper();
    const auto restrito = [&](const char* legenda) {
        t.legenda = QString::fromUtf8(legenda);
        t.apenasCategorias = true;
    };
    if (c == QLatin1String("C")) {
        restrito("Parâmetros para Pesquisa de Cliente");
        m.cliente = true;
    } else if (c == QLatin1String("R")) {
        restrito("Parâmetros para Pesquisa de Remetente / Destinatário");
        m.cliente = m.fornecedor = m.nossaEmpresa = true;
    } else if (c == QLatin1String("CF")) {
        restrito("Parâmetros para Pesquisa de Cliente / Fornecedor");
        m.cliente = m.fornecedor = true;
    } else if (c == QLatin1String("E")) {
        restrito("Parâmetros para Pesquisa de Nossa Zodurad");
        m.nossaEmpresa = true;
    } else if (c == QLatin1String("EM")) {
        restrito("Parâmetros para Pesquisa de Emitente");
        m.transportadora = m.nossaEmpresa = true;
    } else if (c == QLatin1String("T")) {
        restrito("Parâmetros para Pesquisa de Transportador");
        m.transportadora = m.motorista = true;
    } else if (c == QLatin1String("M")) {
        restrito("Parâmetros para Pesquisa de Motorista");
        m.motorista = true;
    } else if (c == QLatin1String("TE")) {
        restrito("Parâmetros para Pesquisa de Transportador");
        m.transportadora = m.motorista = m.nossaEmpresa = true;
    } else if (c == QLatin1String("PR")) {
        restrito("Parâmetros para Pesquisa de Priprietário");
        m.transportadora = m.motorista = true;
    } else if (c == QLatin1String("V")) {
        restrito("Parâmetros para Pesquisa de Vendedor");
        m.vendedor = true;
    } else if (c == QLatin1String("RDD") || c == QLatin1String("RDE")) {
        t.legenda = QStringLiteral("Parâmetros para Pesquisa de Remetente / Destinatário");
    }
    t.restricaoCliente = c == QLatin1String("C") || c == QLatin1String("R") || c == QLatin1String("CF");
    return t;
}

QString RestricaoClientePesquisaPessoa(const QString& tipoPesquisa, int idUsuario)
{
    if (!TipoPesquisaPessoaComercio(tipoPesquisa).restricaoCliente)
        return {};
    if (RetornaRestricaoClienteUsuario(idUsuario).trimmed() != QLatin1String("S"))
        return {};
    // The users' condition speaks of cad_pessoa itself; the search's person
    // is aliased, so the condition selects the keys it lets through.
    return QStringLiteral(" and pe.id_pessoa in (select cad_pessoa.id_pessoa from cad_pessoa where ")
           + MontaRestricaoCadPessoa(idUsuario, shared::mainConnection().IBDezeridi) + QLatin1Char(')');
}

void ConsultaPessoa::aplica(Query& query) const
{
    query.close();
    query.setSql(sql);
    platform::db::bind(query, parametros);
}

ConsultaPessoa MontaPesquisaPessoaComercio(const FiltroPesquisaPessoa& f)
{
    ConsultaPessoa c;
    QString& s = c.sql;
    s = kSelect;
    const bool porEndereco = f.idCidade != 0 || !f.sgEstado.trimmed().isEmpty();
    if (porEndereco)
        s += QStringLiteral(" inner join cad_end_pessoa cep on (cep.id_pessoa = pe.id_pessoa and cep.st_fatura = 'S')"
                            " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)");
    s += QStringLiteral(" where 0=0 ");
    const auto param = [&c](const char* nome, const QVariant& valor) {
        c.parametros.emplace_back(QString::fromLatin1(nome), valor);
    };
    if (!f.codigo.isEmpty()) {
        s += QStringLiteral(" and pe.cd_pessoa = :codigo");
        param("codigo", f.codigo.toUpper());
    }
    if (!f.parteNome.isEmpty()) {
        s += QStringLiteral(" and (upper(pe.nm_pesquisa) like :parte_nome escape '\\'"
                            " or upper(pe.nm_pessoa) like :parte_nome escape '\\')");
        param("parte_nome", QLatin1Char('%') + literalLike(f.parteNome.toUpper()) + QLatin1Char('%'));
    }
    if (!f.inicioNome.isEmpty()) {
        s += QStringLiteral(" and (upper(pe.nm_pesquisa) like :inicio_nome escape '\\'"
                            " or upper(pe.nm_pessoa) like :inicio_nome escape '\\')");
        param("inicio_nome", literalLike(f.inicioNome.toUpper()) + QLatin1Char('%'));
    }
    if (!f.inicioCodigo.isEmpty()) {
        s += QStringLiteral(" and pe.cd_pessoa like :inicio_codigo escape '\\'");
        param("inicio_codigo", literalLike(f.inicioCodigo.toUpper()) + (f.pesquisaExata ? QString() : QStringLiteral("%")));
    }
    if (!f.cnpjCpf.isEmpty()) {
        s += QStringLiteral(" and pe.no_cnpj_cpf like :cnpj_cpf");
        param("cnpj_cpf", SomenteLetrasNumeros(f.cnpjCpf.toUpper()) + QLatin1Char('%'));
    }
    if (f.idCidade != 0) {
        s += QStringLiteral(" and tc.id_cidade = :cidade");
        param("cidade", f.idCidade);
    }
    if (!f.sgEstado.trimmed().isEmpty()) {
        s += QStringLiteral(" and tc.sg_estado = :estado");
        param("estado", f.sgEstado.trimmed());
    }
    if (!f.incluirInativas)
        s += QStringLiteral(" and pe.st_ativo_inativo = 'S'");
    s += condicaoCategorias(f.apenasCategorias, f.categorias);
    s += f.restricao;
    s += QStringLiteral(" order by pe.nm_pesquisa");
    return c;
}

ConsultaPessoa MontaPesquisaCodigoPessoa(const QString& codigo, bool apenasCategorias,
                                         const CategoriasPesquisaPessoa& categorias, const QString& restricao)
{
    ConsultaPessoa c;
    c.sql = kSelect + QStringLiteral(" where pe.cd_pessoa = :codigo") + condicaoCategorias(apenasCategorias, categorias)
            + restricao;
    c.parametros.emplace_back(QStringLiteral("codigo"), codigo);
    return c;
}

int ConfirmaPessoaPorCodigo(Query& lista, const QString& codigo, bool apenasCategorias,
                            const CategoriasPesquisaPessoa& categorias, const QString& restricao)
{
    MontaPesquisaCodigoPessoa(codigo, apenasCategorias, categorias, restricao).aplica(lista);
    lista.open();
    lista.fetchAll();
    if (!lista.eof()) {
        lista.first();
        return lista.fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
    }
    // The code alone, still within what the user may see: a client of
    // another seller is as unknown to him as a code nobody holds.
    const ConsultaPessoa soCodigo = MontaPesquisaCodigoPessoa(codigo, false, {}, restricao);
    const bool existe = platform::db::exists(*lista.database()->defaultTransaction(), soCodigo.sql, soCodigo.parametros);
    platform::ui::messageBox(!existe ? QStringLiteral("Código não Encontrado.")
                                          : QStringLiteral("Esta pessoa não pertence às categorias informadas."),
                             platform::ui::Icon::Warning);
    return 0;
}

CampoInclusao ValidaInclusaoRapidaPJ(QString& cnpj, const CategoriasRapidas& categorias)
{
    if (cnpj.isEmpty()) {
        recusa(QStringLiteral("Informe o CNPJ"));
        return CampoInclusao::Documento;
    }
    cnpj = LimpaCNPJRapido(cnpj);
    if (cnpj.trimmed().size() != 14) {
        recusa(QStringLiteral("O campo CNPJ deve ter 14 dígitos"));
        return CampoInclusao::Documento;
    }
    const QString aceito = ValidaCNPJCPF(2, 0, cnpj.trimmed(), QString());
    if (aceito.isEmpty())
        return CampoInclusao::Documento;
    cnpj = aceito;
    if (!categorias.alguma()) {
        recusa(QStringLiteral("Marque pelo menos uma das Categorias da Pessoa"));
        return CampoInclusao::Categorias;
    }
    return CampoInclusao::Nenhum;
}

CampoInclusao ValidaInclusaoPessoa(const QString& nome, QString& documento, bool juridica,
                                   const CategoriasRapidas& categorias)
{
    if (nome.trimmed().isEmpty()) {
        recusa(QStringLiteral("Informe a Razão Social / Nome Completo"));
        return CampoInclusao::Nome;
    }
    if (!categorias.alguma()) {
        recusa(QStringLiteral("Marque pelo menos uma das Categorias da Pessoa"));
        return CampoInclusao::Categorias;
    }
    if (documento.trimmed().isEmpty())
        return CampoInclusao::Nenhum;
    const qsizetype tamanho = documento.trimmed().size();
    if (juridica && tamanho != 14) {
        recusa(QStringLiteral("O CNPJ deve ter 14 dígitos"));
        return CampoInclusao::Documento;
    }
    if (!juridica && tamanho != 11) {
        recusa(QStringLiteral("O CPF deve ter 11 dígitos"));
        return CampoInclusao::Documento;
    }
    documento = SomenteLetrasNumeros(documento.toUpper());
    const QString aceito = ValidaCNPJCPF(documento.size() == 14 ? 2 : 1, 0, documento, QString());
    if (aceito.isEmpty())
        return CampoInclusao::Documento;
    documento = aceito;
    return CampoInclusao::Nenhum;
}

int GravaNovaPessoaComercio(const NovaPessoaComercio& p)
{
    auto& c = shared::mainConnection();
    const int id = GeraIDProcedure(QStringLiteral("SP_GEN_CAD_PESSOA_ID_PESSOA"));

    QString nome, pesquisa;
    QVariant documento;
    if (p.rapida) {
        const bool temTexto = !p.textoClipboard.trimmed().isEmpty();
        nome = temTexto ? p.textoClipboard.left(50).trimmed() : p.documento;
        pesquisa = temTexto ? p.textoClipboard.left(40).trimmed() : p.documento;
        documento = p.documento.trimmed().isEmpty() ? QVariant() : QVariant(p.documento);
    } else {
        nome = p.nome.trimmed().left(50);
        pesquisa = p.nomePesquisa.trimmed().left(40);
        documento = p.documento;  // an empty text when none was typed
    }
    const bool juridica = p.rapida || p.juridica;
    const auto sn = [](bool marcada) { return marcada ? QStringLiteral("S") : QStringLiteral("N"); };
    const CategoriasRapidas& k = p.categorias;

    // Column, value; NULL columns and the fixed 'N' flags follow.
    const platform::db::Params valores{
        {QStringLiteral("ID_PESSOA"), id},
        {QStringLiteral("NM_PESSOA"), nome},
        {QStringLiteral("NM_PESQUISA"), pesquisa},
        {QStringLiteral("CD_PESSOA"), ::ProximoCodigoPessoa()},
        {QStringLiteral("NO_CNPJ_CPF"), documento},
        {QStringLiteral("TP_PESSOA"), juridica ? QStringLiteral("J") : QStringLiteral("F")},
        {QStringLiteral("CT_CLIENTE"), sn(k.cliente)},
        {QStringLiteral("CT_FORNECEDOR"), sn(k.fornecedor)},
        {QStringLiteral("CT_FABRICA"), sn(k.fabricante)},
        {QStringLiteral("CT_TRANSPORT"), sn(k.transportador)},
        {QStringLiteral("CT_EMPRESA"), sn(k.nossaEmpresa)},
        {QStringLiteral("CT_FUNCIONARIO"), sn(k.funcionario)},
        {QStringLiteral("CT_REPRESENT"), sn(k.vendedor)},
        {QStringLiteral("CT_OUTROS"), sn(k.motorista)},
        {QStringLiteral("DT_CADASTRO"), shared::hoje()},
        {QStringLiteral("ST_ATIVO_INATIVO"), QStringLiteral("S")},
        {QStringLiteral("ST_SELECIONADO"), QStringLiteral("N")},
        {QStringLiteral("ID_REGIME_TRIBUTARIO_FEDERAL"), juridica ? QVariant() : QVariant(-249)},
    };
    static const char* const nulos[] = {"NO_IE_RG", "NO_INSC_MUNICIPAL", "CT_CONTRIBUINTE_ICMS", "CT_CATEGORIA",
                                        "CD_CNAE_FISCAL"};
    static const char* const naos[] = {
        "CT_OUTROS_2",           "CT_OUTROS_3",          "CT_OUTROS_4",          "CT_OUTROS_5",
        "CT_OUTROS_6",           "CT_OUTROS_7",          "CT_OUTROS_8",          "CT_OUTROS_9",
        "ST_TRIB_PIS",           "ST_TRIB_COFINS",       "ST_TRIB_CSLL",         "ST_TRIB_IRPJ",
        "ST_TRIB_ISS",           "ST_ATUALIZAR_POTENCIAL", "ST_CONTRATO",        "CT_MENSALISTA",
        "ST_RENOVACAO_AUTOMATICA", "ST_CREDITO_FAT",     "ST_COMIISAO_AD2",      "ST_COMIISAO_AD3",
        "ST_COMIISAO_AD4",       "ST_COMIISAO_AD5",      "ST_CREDITO_FAT2",      "ST_CREDITO_FAT3",
        "ST_CREDITO_FAT4",       "ST_CREDITO_FAT5",      "ST_VENDEDOR_TRALVENA", "ST_GENERICO_CAPTURA_XML",
        "CT_AVALIACAO_META_VENDA"};

    QStringList colunas, marcadores;
    for (const auto& [coluna, valor] : valores) {
        colunas << coluna;
        marcadores << QLatin1Char(':') + coluna;
    }
    for (const char* coluna : nulos) {
        colunas << QString::fromLatin1(coluna);
        marcadores << QStringLiteral("NULL");
    }
    for (const char* coluna : naos) {
        colunas << QString::fromLatin1(coluna);
        marcadores << QStringLiteral("'N'");
    }
    platform::db::exec(c.IBT_Gen,
                       QStringLiteral(" INSERT INTO CAD_PESSOA (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                           + marcadores.join(QStringLiteral(", ")) + QLatin1Char(')'),
                       valores);
    c.IBT_Gen.commitWork();
    return id;
}

int EnderecoFaturaPessoa(int idPessoa)
{
    auto& c = shared::mainConnection();
    return platform::db::scalarOr<int>(
        c.IBT_Gen,
        QStringLiteral("select first 1 id_end_pessoa from cad_end_pessoa where id_pessoa = :id and st_fatura = 'S'"
                       " order by id_end_pessoa"),
        {{QStringLiteral("id"), idPessoa}}, 0);
}

int IncluiPessoaComercio(const NovaPessoaComercio& pessoa, bool verMapa, int idUsuario)
{
    const int id = GravaNovaPessoaComercio(pessoa);
    GravaParametro(4, QStringLiteral("ST_VER_MAPA_INC_PESSOA"), verMapa ? QStringLiteral("S") : QStringLiteral("N"));
    if (pessoa.rapida) {
        MostraProgresso();
        IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Capturando dados da empresa..."),
                        QStringLiteral("Aguarde o processamento..."), 1, 2);
        try {
            // Tells the user itself when the registry gave nothing; the
            // person stays as typed either way.
            if (CapturaDadosEmpresa(id, idUsuario))
                IncrementaProgresso();
        } catch (...) {
            FechaProgresso();
            throw;
        }
        FechaProgresso();
    }
    if (verMapa) {
        const int endereco = EnderecoFaturaPessoa(id);
        if (endereco != 0)
            AbreMapaEndereco(endereco, shared::mainConnection().IBDezeridi);
    }
    return id;
}

}  // namespace people
